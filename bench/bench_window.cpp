// Frames of the window front end drawn off screen at 1280x720 (SDL's offscreen
// driver, Mesa's software renderer): the busiest case, the harvest under way
// with the wheat in view, the main menu still and under a moving pointer, and
// a PNG of one frame.
// Each repetition is one frame, so the median and the 95th percentile are
// frame times; counters give draw calls, triangles and page faults per frame,
// and the wheat standing in the scene and drawn in the last frame.
#ifdef FIELDWORK_WINDOW

#include "HarvestUnderWay.h"
#include "app/Game.h"
#include "app/render/GlRenderer.h"
#include "app/view/SceneQueries.h"
#include "app/view/WorldModel.h"
#include "app/window/FontAtlas.h"
#include "app/window/PngWriter.h"
#include "app/window/WindowFrontEnd.h"
#include "app/window/WindowPlatform.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/Scenes.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace fw {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The off-screen window and renderer every benchmark draws with.
struct Screen {
    std::unique_ptr<window::WindowPlatform> platform;
    std::unique_ptr<window::FontAtlas> atlas;
    std::unique_ptr<render::GlRenderer> renderer;

    Screen() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        window::keepMemoryBetweenFrames(); // as the window game does
        window::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.visible = false;
        settings.offscreen = true;
        settings.vsync = false;
        platform = std::make_unique<window::WindowPlatform>(settings);
        atlas = std::make_unique<window::FontAtlas>();
        renderer = std::make_unique<render::GlRenderer>(atlas->image());
    }

    void draw(window::WindowFrontEnd& frontEnd) {
        frontEnd.compose(kWidth, kHeight, platform::kFixedFrameSeconds);
        renderer->render(frontEnd.drawList(), frontEnd.drawsWorld(), frontEnd.painter().vertices(), kWidth,
                         kHeight);
        glFinish(); // the software renderer's threads have drawn the frame
    }
};

// The ears standing in the whole scene, in view or not.
size_t wheatStanding(platform::Engine& engine) {
    const view::MeshKindId wheat = view::MeshKinds::find("wheat");
    size_t n = 0;
    for (const view::WorldThing& thing : view::readWorld(engine).things) {
        n += thing.kind == wheat;
    }
    return n;
}

// The harvest under way, with the window front end that draws it; the front
// end, declared after the game, goes first.
struct DrawnHarvest {
    bench::HarvestUnderWay harvest{1};
    window::WindowFrontEnd frontEnd;

    explicit DrawnHarvest(const window::FontAtlas& atlas)
        : frontEnd(harvest.engine(), &harvest.game().adsNetwork(), atlas) {}
};

// A game with the window front end that draws it.
struct DrawnGame {
    std::unique_ptr<Game> game;
    std::unique_ptr<window::WindowFrontEnd> frontEnd;
    bool pointerOnAButton = false;

    DrawnGame(std::unique_ptr<Game> played, const window::FontAtlas& atlas)
        : game(std::move(played)),
          frontEnd(std::make_unique<window::WindowFrontEnd>(game->engine(), &game->adsNetwork(), atlas)) {}
};

DrawnGame mainMenu(const window::FontAtlas& atlas) {
    auto game = std::make_unique<Game>(GameOptions{}, registerScenes);
    game->engine().scenes().loadScene(1);
    for (int i = 0; i < 120; ++i) {
        game->step();
    }
    return DrawnGame(std::move(game), atlas);
}

// Everything the benchmarks share, owned by main and torn down there, before
// the process exits: the games (made when a benchmark first asks) before the
// screen they are drawn on.
class Stage {
public:
    Screen screen;

    DrawnHarvest& harvest() {
        if (!m_harvest) {
            m_harvest = std::make_unique<DrawnHarvest>(*screen.atlas);
        }
        return *m_harvest;
    }
    DrawnGame& menu() {
        if (!m_menu) {
            m_menu = std::make_unique<DrawnGame>(mainMenu(*screen.atlas));
        }
        return *m_menu;
    }

private:
    std::unique_ptr<DrawnHarvest> m_harvest;
    std::unique_ptr<DrawnGame> m_menu;
};

// One frame of the harvest as the window plays it: the game's step and the
// drawing. After each frame (outside the timing) the ears it cut are counted
// and grow again: "ears_cut" is their number per frame.
void frameOfTheHarvestUnderWay(benchmark::State& state, Stage& stage) {
    DrawnHarvest& h = stage.harvest();
    if (!h.harvest.ready()) {
        state.SkipWithError("the harvest did not get under way");
        return;
    }
    long faults = 0;
    int cut = 0;
    for (auto _ : state) {
        long before = minorFaults();
        h.harvest.frame();
        stage.screen.draw(h.frontEnd);
        faults += minorFaults() - before;
        state.PauseTiming();
        cut += h.harvest.regrow();
        state.ResumeTiming();
    }
    const render::GlRenderer& renderer = *stage.screen.renderer;
    state.counters["ears_cut"] = static_cast<double>(cut) / static_cast<double>(state.iterations());
    state.counters["wheat_standing"] = static_cast<double>(wheatStanding(h.harvest.engine()));
    // Those the camera sees: the last frame's wheat batch.
    state.counters["wheat_drawn"] =
        static_cast<double>(h.frontEnd.drawList().batches[*render::MeshLibrary::find("wheat")].size());
    state.counters["draw_calls"] = renderer.lastDrawCalls();
    state.counters["triangles"] = static_cast<double>(renderer.lastTriangles());
    state.counters["page_faults"] = static_cast<double>(faults) / static_cast<double>(state.iterations());
}

// The main thread's share of a harvest frame: reading the scene into a draw
// list and an interface, without the game's step or the drawing.
void composeOfTheHarvestUnderWay(benchmark::State& state, Stage& stage) {
    DrawnHarvest& h = stage.harvest();
    for (auto _ : state) {
        h.frontEnd.compose(kWidth, kHeight, platform::kFixedFrameSeconds);
        benchmark::DoNotOptimize(h.frontEnd.drawList().instanceCount());
    }
    state.counters["instances"] = static_cast<double>(h.frontEnd.drawList().instanceCount());
}

void mainMenuFrame(benchmark::State& state, Stage& stage) {
    DrawnGame& menu = stage.menu();
    for (auto _ : state) {
        menu.game->step();
        stage.screen.draw(*menu.frontEnd);
    }
    state.counters["draw_calls"] = stage.screen.renderer->lastDrawCalls();
}

// A main menu frame the window draws: the pointer moves on and off a button,
// so the interface changes every frame over the still world (a still screen
// the window does not draw again at all).
void mainMenuFrameUnderAMovingPointer(benchmark::State& state, Stage& stage) {
    DrawnGame& menu = stage.menu();
    stage.screen.draw(*menu.frontEnd);
    if (menu.frontEnd->buttons().empty()) {
        state.SkipWithError("the main menu shows no button");
        return;
    }
    const window::Rect over = menu.frontEnd->buttons().front().rect;
    for (auto _ : state) {
        bool& on = menu.pointerOnAButton; // each repetition is one frame
        on = !on;
        menu.frontEnd->pointerMoved(on ? over.centreX() : 1.0f, on ? over.centreY() : 1.0f);
        menu.game->step();
        stage.screen.draw(*menu.frontEnd);
    }
    state.counters["draw_calls"] = stage.screen.renderer->lastDrawCalls();
}

void writePngOfOneFrame(benchmark::State& state, Stage& stage) {
    stage.screen.draw(stage.harvest().frontEnd);
    std::vector<uint8_t> pixels = stage.screen.renderer->readPixels(kWidth, kHeight);
    const auto path = std::filesystem::temp_directory_path() / "fieldwork-bench-frame.png";
    for (auto _ : state) {
        benchmark::DoNotOptimize(window::writePng(path, pixels, kWidth, kHeight));
    }
    std::filesystem::remove(path);
}

double percentile95(const std::vector<double>& values) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<size_t>(0.95 * static_cast<double>(sorted.size() - 1))];
}

// Each repetition is one frame, so the statistics are those of frame times.
void timeFrames(benchmark::internal::Benchmark* frames, int count) {
    frames->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(count)
        ->ComputeStatistics("p95", percentile95)
        ->ReportAggregatesOnly(true);
}

void registerBenchmarks(Stage& stage) {
    auto with = [&stage](void (*run)(benchmark::State&, Stage&)) {
        return [run, &stage](benchmark::State& state) { run(state, stage); };
    };
    timeFrames(benchmark::RegisterBenchmark("BM_FrameOfTheHarvestUnderWay", with(frameOfTheHarvestUnderWay)),
               300);
    benchmark::RegisterBenchmark("BM_ComposeOfTheHarvestUnderWay", with(composeOfTheHarvestUnderWay))
        ->Unit(benchmark::kMicrosecond);
    timeFrames(benchmark::RegisterBenchmark("BM_MainMenuFrame", with(mainMenuFrame)), 200);
    timeFrames(
        benchmark::RegisterBenchmark("BM_MainMenuFrameUnderAMovingPointer", with(mainMenuFrameUnderAMovingPointer)),
        200);
    benchmark::RegisterBenchmark("BM_WritePngOfOneFrame", with(writePngOfOneFrame))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
}

} // namespace
} // namespace fw

// The stage lives in main, so the games and their engines go before the
// process's own teardown begins.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    fw::Stage stage;
    fw::registerBenchmarks(stage);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#else

BENCHMARK_MAIN();

#endif
