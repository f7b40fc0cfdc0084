// Frames of the window front end drawn off screen at 1280x720 (SDL's offscreen
// driver, Mesa's software renderer): the busiest level (the one with the most
// wheat) while the autopilot plays it, the main menu, and a PNG of one frame.
// Each repetition is one frame, so the median and the 95th percentile are
// frame times; counters give draw calls, triangles and page faults per frame.
#ifdef FIELDWORK_WINDOW

#include "app/Autopilot.h"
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

// One off-screen window and renderer for every benchmark of the program.
struct Screen {
    std::unique_ptr<window::WindowPlatform> platform;
    std::unique_ptr<window::FontAtlas> atlas;
    std::unique_ptr<render::GlRenderer> renderer;

    static Screen& get() {
        static Screen screen = [] {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            window::keepMemoryBetweenFrames(); // as the window game does
            Screen s;
            window::WindowSettings settings;
            settings.width = kWidth;
            settings.height = kHeight;
            settings.visible = false;
            settings.offscreen = true;
            settings.vsync = false;
            s.platform = std::make_unique<window::WindowPlatform>(settings);
            s.atlas = std::make_unique<window::FontAtlas>();
            s.renderer = std::make_unique<render::GlRenderer>(s.atlas->image());
            return s;
        }();
        return screen;
    }
};

size_t wheatOnScreen(Game& game) {
    const view::MeshKindId wheat = view::MeshKinds::find("wheat");
    size_t n = 0;
    for (const view::WorldThing& thing : view::readWorld(game.engine()).things) {
        n += thing.kind == wheat;
    }
    return n;
}

// A level played by the autopilot up to the moment the player takes the wheel.
std::unique_ptr<Game> levelAtHandOver(int level) {
    auto game = std::make_unique<Game>(GameOptions{}, registerScenes);
    game->prefs().setInt("Level", level);
    game->prefs().setString("Weather", "Day");
    game->engine().scenes().loadScene(2);
    Autopilot autopilot;
    for (int frame = 0; frame < 60 * 120 && !view::drivenVehicle(game->engine()); ++frame) {
        autopilot.act(game->engine(), &game->adsNetwork());
        game->step();
    }
    return game;
}

struct Busiest {
    std::unique_ptr<Game> game;
    std::unique_ptr<window::WindowFrontEnd> frontEnd;
    Autopilot autopilot;
    size_t wheat = 0;

    static Busiest& get() {
        static Busiest busiest = [] {
            Busiest b;
            for (int level = 0; level < 10; ++level) {
                std::unique_ptr<Game> game = levelAtHandOver(level);
                if (size_t wheat = wheatOnScreen(*game); wheat > b.wheat) {
                    b.wheat = wheat;
                    b.game = std::move(game);
                }
            }
            b.frontEnd = std::make_unique<window::WindowFrontEnd>(b.game->engine(), &b.game->adsNetwork(),
                                                                  *Screen::get().atlas);
            return b;
        }();
        return busiest;
    }
};

void drawFrame(window::WindowFrontEnd& frontEnd) {
    render::GlRenderer& renderer = *Screen::get().renderer;
    frontEnd.compose(kWidth, kHeight, platform::kFixedFrameSeconds);
    renderer.render(frontEnd.drawList(), frontEnd.drawsWorld(), frontEnd.painter().vertices(), kWidth,
                    kHeight);
    glFinish(); // the software renderer's threads have drawn the frame
}

void BM_GameplayFrameOfTheBusiestLevel(benchmark::State& state) {
    Busiest& b = Busiest::get();
    long faults = 0;
    for (auto _ : state) {
        long before = minorFaults();
        b.autopilot.act(b.game->engine(), &b.game->adsNetwork());
        b.game->step();
        drawFrame(*b.frontEnd);
        faults += minorFaults() - before;
    }
    const render::GlRenderer& renderer = *Screen::get().renderer;
    state.counters["wheat"] = static_cast<double>(b.wheat);
    state.counters["draw_calls"] = renderer.lastDrawCalls();
    state.counters["triangles"] = static_cast<double>(renderer.lastTriangles());
    state.counters["page_faults"] = static_cast<double>(faults) / static_cast<double>(state.iterations());
}

// The main thread's share of a frame: reading the scene into a draw list and
// an interface, without the game's step or the drawing.
void BM_ComposeOfTheBusiestLevel(benchmark::State& state) {
    Busiest& b = Busiest::get();
    for (auto _ : state) {
        b.frontEnd->compose(kWidth, kHeight, platform::kFixedFrameSeconds);
        benchmark::DoNotOptimize(b.frontEnd->drawList().instanceCount());
    }
    state.counters["instances"] = static_cast<double>(b.frontEnd->drawList().instanceCount());
}

void BM_MainMenuFrame(benchmark::State& state) {
    static std::unique_ptr<Game> game = [] {
        auto g = std::make_unique<Game>(GameOptions{}, registerScenes);
        g->engine().scenes().loadScene(1);
        for (int i = 0; i < 120; ++i) {
            g->step();
        }
        return g;
    }();
    static window::WindowFrontEnd frontEnd(game->engine(), &game->adsNetwork(), *Screen::get().atlas);
    for (auto _ : state) {
        game->step();
        drawFrame(frontEnd);
    }
    state.counters["draw_calls"] = Screen::get().renderer->lastDrawCalls();
}

void BM_WritePngOfOneFrame(benchmark::State& state) {
    Busiest& b = Busiest::get();
    drawFrame(*b.frontEnd);
    std::vector<uint8_t> pixels = Screen::get().renderer->readPixels(kWidth, kHeight);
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

BENCHMARK(BM_GameplayFrameOfTheBusiestLevel)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(300)
    ->ComputeStatistics("p95", percentile95)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ComposeOfTheBusiestLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainMenuFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(200)
    ->ComputeStatistics("p95", percentile95)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WritePngOfOneFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace fw

#endif

BENCHMARK_MAIN();
