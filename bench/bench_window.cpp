// Frames of the window front end drawn off screen at 1280x720 (SDL's offscreen
// driver, Mesa's software renderer): the harvest under way with the wheat in
// view, the main menu, and a PNG of one frame.
// Each repetition is one frame, so the median and the 95th percentile are
// frame times; counters give draw calls, triangles and page faults per frame.
#ifdef FIELDWORK_WINDOW

#include "HarvestUnderWay.h"
#include "app/Game.h"
#include "app/view/SceneQueries.h"
#include "app/view/WorldModel.h"
#include "app/window/FontAtlas.h"
#include "app/window/GlRenderer.h"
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
    std::unique_ptr<window::GlRenderer> renderer;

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
            s.renderer = std::make_unique<window::GlRenderer>(*s.atlas);
            return s;
        }();
        return screen;
    }
};

size_t wheatOnScreen(platform::Engine& engine) {
    size_t n = 0;
    for (const view::WorldThing& thing : view::readWorld(engine).things) {
        n += thing.mesh == "wheat";
    }
    return n;
}

// The busiest case: the harvest under way, the harvester cutting its lanes
// through the standing wheat, which fills the view.
struct Harvest {
    bench::HarvestUnderWay harvest{1};
    window::WindowFrontEnd frontEnd{harvest.engine(), &harvest.game().adsNetwork(), *Screen::get().atlas};

    static Harvest& get() {
        static Harvest h;
        return h;
    }
};

void drawFrame(window::WindowFrontEnd& frontEnd) {
    window::GlRenderer& renderer = *Screen::get().renderer;
    frontEnd.compose(kWidth, kHeight, platform::kFixedFrameSeconds);
    renderer.render(frontEnd.drawList(), frontEnd.drawsWorld(), frontEnd.painter(), kWidth, kHeight);
    glFinish(); // the software renderer's threads have drawn the frame
}

// One frame of the harvest as the window plays it: the game's step and the
// drawing. After each frame (outside the timing) the ears it cut are counted
// and grow again: "ears_cut" is their number per frame.
void BM_FrameOfTheHarvestUnderWay(benchmark::State& state) {
    Harvest& h = Harvest::get();
    if (!h.harvest.ready()) {
        state.SkipWithError("the harvest did not get under way");
        return;
    }
    long faults = 0;
    int cut = 0;
    for (auto _ : state) {
        long before = minorFaults();
        h.harvest.frame();
        drawFrame(h.frontEnd);
        faults += minorFaults() - before;
        state.PauseTiming();
        cut += h.harvest.regrow();
        state.ResumeTiming();
    }
    state.counters["ears_cut"] = static_cast<double>(cut) / static_cast<double>(state.iterations());
    const window::GlRenderer& renderer = *Screen::get().renderer;
    state.counters["wheat_in_view"] = static_cast<double>(wheatOnScreen(h.harvest.engine()));
    state.counters["draw_calls"] = renderer.lastDrawCalls();
    state.counters["triangles"] = static_cast<double>(renderer.lastTriangles());
    state.counters["page_faults"] = static_cast<double>(faults) / static_cast<double>(state.iterations());
}

// The main thread's share of a harvest frame: reading the scene into a draw
// list and an interface, without the game's step or the drawing.
void BM_ComposeOfTheHarvestUnderWay(benchmark::State& state) {
    Harvest& h = Harvest::get();
    for (auto _ : state) {
        h.frontEnd.compose(kWidth, kHeight, platform::kFixedFrameSeconds);
        benchmark::DoNotOptimize(h.frontEnd.drawList().instanceCount());
    }
    state.counters["instances"] = static_cast<double>(h.frontEnd.drawList().instanceCount());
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
    Harvest& h = Harvest::get();
    drawFrame(h.frontEnd);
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

BENCHMARK(BM_FrameOfTheHarvestUnderWay)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(300)
    ->ComputeStatistics("p95", percentile95)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ComposeOfTheHarvestUnderWay)->Unit(benchmark::kMicrosecond);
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
