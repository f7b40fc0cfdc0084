// A whole headless game and where its time goes: the game as the autopilot
// plays it (x real time, peak memory, each level's cost per game second), building the gameplay scene, one
// frame of a level, and the autopilot's look at the scenes.
#include "HarvestUnderWay.h"
#include "app/Autopilot.h"
#include "app/Autoplay.h"
#include "app/Game.h"
#include "app/SceneView.h"
#include "app/SceneViewIndex.h"
#include "common/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/Scenes.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace fw {
namespace {

using bench::freshFolder;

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

// Wall time spent per game second in each level, from the level's start to
// its completion as the game's own lines report them.
class LevelClock {
public:
    void hear(const std::string& line) {
        int level = 0;
        double gameSeconds = 0;
        if (std::sscanf(line.c_str(), " %*f level %d complete in %lf s", &level, &gameSeconds) == 2) {
            if (level >= 1 && level <= keys::kLevelCount && m_startedAt[level - 1]) {
                m_wall[level - 1] += seconds(*m_startedAt[level - 1]);
                m_game[level - 1] += gameSeconds;
                m_startedAt[level - 1].reset();
            }
        } else if (std::sscanf(line.c_str(), " %*f level %d started", &level) == 1 && level >= 1 &&
                   level <= keys::kLevelCount) {
            m_startedAt[level - 1] = std::chrono::steady_clock::now();
        }
    }
    // Microseconds of wall time per second of game time, by level number.
    void report(benchmark::State& state) const {
        for (int i = 0; i < keys::kLevelCount; ++i) {
            if (m_game[i] > 0) {
                state.counters[(i + 1 < 10 ? "L0" : "L") + std::to_string(i + 1) + "_us_per_game_s"] =
                    m_wall[i] / m_game[i] * 1e6;
            }
        }
    }

private:
    static double seconds(std::chrono::steady_clock::time_point since) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    }
    std::array<std::optional<std::chrono::steady_clock::time_point>, keys::kLevelCount> m_startedAt{};
    std::array<double, keys::kLevelCount> m_wall{};
    std::array<double, keys::kLevelCount> m_game{};
};

// From an empty data folder through every level (or those laid out so far):
// the whole game's ratio to real time and each level's cost per game second.
// Run it alone (--benchmark_filter=WholeGame) for its peak memory to be its own.
void BM_WholeGame(benchmark::State& state) {
    const int levels = playableLevels();
    double gameSeconds = 0;
    double wallSeconds = 0;
    LevelClock clock;
    for (auto _ : state) {
        const auto folder = freshFolder();
        AutoplaySettings settings;
        settings.levels = levels < keys::kLevelCount ? std::max(levels, 1) : 0;
        std::string summary;
        const auto start = std::chrono::steady_clock::now();
        AutoplayRun::play(settings, folder, registerScenes, [&](const std::string& line) {
            clock.hear(line);
            summary = line;
        });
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
    clock.report(state);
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
        game = bench::gameAtLevel(folder, number);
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

// The autopilot's look at the scenes (taken every few frames), with the index
// it keeps between looks.
void BM_AutopilotLook(benchmark::State& state) {
    LevelInHand level(static_cast<int>(state.range(0)));
    SceneViewIndex index;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SceneView::look(level.game->engine(), index).targets.size());
    }
}
BENCHMARK(BM_AutopilotLook)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same look during the harvest, the wheat as laid out and made 4 and 16
// times denser: it should cost the same whatever the number of seed spots.
void BM_AutopilotLookDuringTheHarvestByWheat(benchmark::State& state) {
    bench::HarvestUnderWay harvest(static_cast<int>(state.range(0)));
    if (!harvest.ready()) {
        state.SkipWithError("the harvest did not get under way");
        return;
    }
    SceneViewIndex index;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SceneView::look(harvest.engine(), index).targets.size());
    }
    state.counters["spots"] = static_cast<double>(harvest.spots());
}
BENCHMARK(BM_AutopilotLookDuringTheHarvestByWheat)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fw

BENCHMARK_MAIN();
