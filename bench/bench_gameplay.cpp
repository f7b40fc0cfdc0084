// Costs of the gameplay scene: building it with all ten levels, one frame of
// play after the hand-over with the player's vehicle driving, and one frame of
// the busiest level, the harvest, with the harvester cutting its way round the
// wheat field among all its seed spots.
#include "farming/HarCheck.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Render.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/gameplay/GameplayScene.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace fw {
namespace {

constexpr int kGameplay = 2;

struct Game : test::TestEngine {
    explicit Game(int level) : TestEngine(test::Physics::With) {
        store.setInt("Level", level);
        engine.scenes().registerScene(kGameplay, "Gameplay", buildGameplayScene);
    }
    void load() {
        engine.scenes().loadScene(kGameplay);
        frame();
    }
    // Steps to the hand-over (at most 13 s) and returns the vehicle handed over.
    platform::VehicleController* handOver() {
        load();
        for (int i = 0; i < 60 * 13; ++i) {
            frame();
            if (platform::VehicleController* c = vehicleOnScreen()) {
                return c;
            }
        }
        return nullptr;
    }
    platform::VehicleController* vehicleOnScreen() {
        for (const auto& o : engine.scenes().activeScene().objects()) {
            if (o->isAlive() && o->activeInHierarchy()) {
                if (auto* c = o->getComponent<platform::VehicleController>(); c && c->enabled()) {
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
    platform::VehicleController* driving = game.handOver();
    if (driving) {
        driving->throttleInput = 1;
        driving->steerInput = 0.3f;
    }
    for (auto _ : state) {
        game.frame();
    }
    state.counters["driving"] = driving ? 1 : 0;
}
BENCHMARK(BM_GameplayFrame)->Arg(1)->Arg(3)->ArgName("level");

// One frame of the harvest: the harvester circles over the wheat field, its
// body and cutter meeting seed spots every frame. The completion check is
// switched off so the harvest lasts as long as the benchmark.
void BM_HarvestFrame(benchmark::State& state) {
    constexpr int kHarvest = 8;
    Game game(kHarvest);
    platform::VehicleController* harvester = game.handOver();
    auto* check = game.engine.findObjectOfType<HarCheck>();
    // The wheat field, shown at the hand-over: the field with a collider on screen.
    platform::BoxCollider* field = nullptr;
    for (const auto& o : game.engine.scenes().activeScene().objects()) {
        auto* r = o->getComponent<platform::Renderer>();
        if (!field && r && r->mesh == "field" && o->activeInHierarchy()) {
            field = o->getComponent<platform::BoxCollider>();
        }
    }
    if (!harvester || !check || !field) {
        state.SkipWithError("the harvest level is not laid out");
        return;
    }
    check->setEnabled(false);
    // A 15 m circle round the field's centre at full throttle and half steer.
    platform::Bounds b = field->worldBounds();
    platform::Vec3 c = b.center();
    harvester->object().setPosition({c.x - 15, 0, c.z});
    harvester->object().setEulerAngles({0, 0, 0});
    harvester->throttleInput = 1;
    harvester->steerInput = 0.5f;
    game.frames(120);
    for (auto _ : state) {
        game.frame();
    }
    state.counters["contacts"] =
        static_cast<double>(game.engine.system<platform::PhysicsWorld>().contactCount());
}
BENCHMARK(BM_HarvestFrame);

} // namespace
} // namespace fw

BENCHMARK_MAIN();
