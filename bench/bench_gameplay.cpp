// Costs of the gameplay scene: building it with all ten levels, and one frame
// of play after the hand-over, the player's vehicle driving at full throttle.
// Level index 8 is the harvest, the busiest level: its field holds the most
// seed spots.
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/gameplay/GameplayScene.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace fw {
namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kGameplay = 2;

struct Game {
    PreferenceStore store{std::make_unique<MemoryPreferenceBackend>()};
    Engine engine;

    explicit Game(int level) {
        engine.setPrefs(store);
        store.setInt("Level", level);
        engine.scenes().registerScene(kGameplay, "Gameplay", buildGameplayScene);
    }
    void load() {
        engine.scenes().loadScene(kGameplay);
        engine.frame(kStep);
    }
    VehicleController* vehicleOnScreen() {
        for (const auto& o : engine.scenes().activeScene().objects()) {
            if (o->isAlive() && o->activeInHierarchy()) {
                if (auto* c = o->getComponent<VehicleController>(); c && c->enabled()) {
                    return c;
                }
            }
        }
        return nullptr;
    }
};

// Loading scene 2: the old scene's teardown, the build of every level and the first frame.
void BM_BuildGameplayScene(benchmark::State& state) {
    Game game(0);
    game.load();
    for (auto _ : state) {
        game.load();
    }
    benchmark::DoNotOptimize(game.engine.scenes().activeScene().objects().size());
    state.counters["objects"] = static_cast<double>(game.engine.scenes().activeScene().objects().size());
}
BENCHMARK(BM_BuildGameplayScene)->Unit(benchmark::kMillisecond);

// One frame of a level after its hand-over (at most 12 s in), vehicle driving.
void BM_GameplayFrame(benchmark::State& state) {
    Game game(static_cast<int>(state.range(0)));
    game.load();
    VehicleController* driving = nullptr;
    for (int i = 0; i < 60 * 13 && !driving; ++i) {
        game.engine.frame(kStep);
        driving = game.vehicleOnScreen();
    }
    if (driving) {
        driving->throttleInput = 1;
        driving->steerInput = 0.3f;
    }
    for (auto _ : state) {
        game.engine.frame(kStep);
    }
    state.counters["driving"] = driving ? 1 : 0;
}
BENCHMARK(BM_GameplayFrame)->Arg(1)->Arg(3)->Arg(8)->ArgName("level");

} // namespace
} // namespace fw

BENCHMARK_MAIN();
