// A whole headless game and where its time goes: the game as the autopilot
// plays it (x real time, peak memory), building the gameplay scene, one frame
// of a level, and the autopilot's look at the scenes.
#include "app/Autopilot.h"
#include "app/Autoplay.h"
#include "app/Game.h"
#include "app/SceneView.h"
#include "common/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/Scenes.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fw {
namespace {

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fieldwork-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::abort();
    }
    return pattern;
}

// Peak resident memory of this process so far, from the kernel's account.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

// Levels laid out so far, counted from the first without a gap.
int playableLevels() {
    test::TestEngine bench{test::Physics::With};
    platform::Engine& engine = bench.engine;
    registerScenes(engine.scenes());
    engine.scenes().loadScene(2);
    engine.scenes().applyPendingLoad();
    int count = 0;
    while (count < keys::kLevelCount) {
        const platform::SceneObject* root =
            engine.scenes().activeScene().find("Level" + std::to_string(count + 1));
        if (!root || root->childCount() == 0) {
            break;
        }
        ++count;
    }
    return count;
}

// From an empty data folder through every level (or those laid out so far).
// Run it alone (--benchmark_filter=WholeGame) for its peak memory to be its own.
void BM_WholeGame(benchmark::State& state) {
    const int levels = playableLevels();
    double gameSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        const auto folder = freshFolder();
        AutoplaySettings settings;
        settings.levels = levels < keys::kLevelCount ? std::max(levels, 1) : 0;
        std::string summary;
        const auto start = std::chrono::steady_clock::now();
        AutoplayRun::play(settings, folder, registerScenes, [&](const std::string& line) { summary = line; });
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        double g = 0;
        std::sscanf(summary.c_str(), "game time %lf", &g);
        gameSeconds += g;
        std::filesystem::remove_all(folder);
    }
    state.counters["levels"] = levels;
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["x_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond)->Iterations(3);

// Building scene 2 with all ten levels under their roots.
void BM_BuildGameplayScene(benchmark::State& state) {
    test::TestEngine bench{test::Physics::With};
    platform::Engine& engine = bench.engine;
    registerScenes(engine.scenes());
    for (auto _ : state) {
        engine.scenes().loadScene(2);
        engine.scenes().applyPendingLoad();
        benchmark::DoNotOptimize(engine.scenes().activeScene().objects().size());
    }
    state.counters["objects"] = static_cast<double>(engine.scenes().activeScene().objects().size());
}
BENCHMARK(BM_BuildGameplayScene)->Unit(benchmark::kMicrosecond);

// A game brought to the moment the player has the wheel of level `range(0)`.
struct LevelInHand {
    std::filesystem::path folder = freshFolder();
    std::unique_ptr<Game> game;
    Autopilot autopilot;

    explicit LevelInHand(int number) {
        GameOptions options;
        options.dataDir = folder;
        game = std::make_unique<Game>(options, registerScenes);
        write(game->prefs(), keys::ProfilePanel, 1);
        write(game->prefs(), keys::UnlockedLevel, number);
        game->start();
        for (int i = 0; i < 60 * 120 && !driving(); ++i) {
            autopilot.act(game->engine(), &game->adsNetwork());
            game->step();
        }
    }
    ~LevelInHand() {
        game.reset();
        std::filesystem::remove_all(folder);
    }
    bool driving() const { return !autopilot.view().vehicles.empty() && game->activeScene() == 2; }
};

// One frame of the engine while a level is driven: behaviours, physics, triggers.
void BM_FrameWhileDriving(benchmark::State& state) {
    LevelInHand level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        level.game->step();
    }
}
BENCHMARK(BM_FrameWhileDriving)->Arg(1)->Unit(benchmark::kMicrosecond);

// The autopilot's look at the scenes (taken every few frames).
void BM_AutopilotLook(benchmark::State& state) {
    LevelInHand level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SceneView::look(level.game->engine()).targets.size());
    }
}
BENCHMARK(BM_AutopilotLook)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fw

BENCHMARK_MAIN();
