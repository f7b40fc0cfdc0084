// One physics step over a field of 1,600 seed-spot triggers, the grid
// broad-phase against brute force: a vehicle driving over the field, and a
// train's 260 x 6 x 60 m sound trigger sweeping across it next to the vehicle.
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace fw {
namespace {

void addSeedField(platform::Scene& scene) {
    for (int i = 0; i < 40; ++i) {
        for (int j = 0; j < 40; ++j) {
            platform::SceneObject& spot = scene.createObject("spot");
            spot.setPosition({i * 1.5f, 0, j * 1.5f});
            spot.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{0.6f, 0.6f, 0.6f},
                                                     true);
        }
    }
}

platform::Rigidbody& addTractor(platform::Scene& scene) {
    platform::SceneObject& tractor = scene.createObject("tractor");
    auto& body = tractor.addComponent<platform::Rigidbody>();
    tractor.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{2.5f, 2, 4.5f}, false);
    return body;
}

const char* broadPhaseLabel(benchmark::State& state) {
    return state.range(0) == 1 ? "grid" : "brute force";
}

void BM_StepOverSeedField(benchmark::State& state) {
    test::TestEngine bench{test::Physics::With};
    platform::Engine& engine = bench.engine;
    platform::Scene& scene = engine.scenes().activeScene();
    addSeedField(scene);
    platform::Rigidbody& body = addTractor(scene);
    auto& world = engine.system<platform::PhysicsWorld>();
    world.setUseGrid(state.range(0) == 1);
    engine.frame(0.02);
    body.velocity = {0, 0, 5};
    int steps = 0;
    for (auto _ : state) {
        if (++steps % 600 == 0) {
            body.object().setPosition({static_cast<float>(steps / 600 % 40) * 1.5f, 0, 0});
        }
        world.physicsStep(engine);
    }
    state.SetLabel(broadPhaseLabel(state));
}
BENCHMARK(BM_StepOverSeedField)->Arg(1)->Arg(0);

// The train passes the field at 20 m/s, turned 30 degrees, and starts over
// 600 m back after 1,500 steps (30 s); the tractor drives the field meanwhile.
// With range(1) 0 its trigger sweeps the ground, meeting every spot on its
// way; with 1 it passes a metre above them, meeting none.
void BM_StepWithTrainOverSeedField(benchmark::State& state) {
    test::TestEngine bench{test::Physics::With};
    platform::Engine& engine = bench.engine;
    platform::Scene& scene = engine.scenes().activeScene();
    addSeedField(scene);
    platform::Rigidbody& tractor = addTractor(scene);
    platform::SceneObject& train = scene.createObject("train");
    auto& rails = train.addComponent<platform::Rigidbody>();
    platform::SceneObject& sound = scene.createObject("sound", &train);
    sound.setLocalEulerAngles({0, 30, 0});
    sound.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{260, 6, 60}, true);
    auto& world = engine.system<platform::PhysicsWorld>();
    world.setUseGrid(state.range(0) == 1);
    engine.frame(0.02);
    tractor.velocity = {0, 0, 5};
    rails.velocity = {20, 0, 0};
    int steps = 0;
    size_t mostContacts = 0;
    for (auto _ : state) {
        if (steps % 1500 == 0) {
            train.setPosition({-270, state.range(1) == 1 ? 4.3f : 0.0f, 30});
        }
        if (++steps % 600 == 0) {
            tractor.object().setPosition({static_cast<float>(steps / 600 % 40) * 1.5f, 0, 0});
        }
        world.physicsStep(engine);
        mostContacts = std::max(mostContacts, world.contactCount());
    }
    state.SetLabel(broadPhaseLabel(state));
    state.counters["most_contacts"] = static_cast<double>(mostContacts);
}
BENCHMARK(BM_StepWithTrainOverSeedField)->ArgsProduct({{1, 0}, {0, 1}})->ArgNames({"grid", "above"});

} // namespace
} // namespace fw

BENCHMARK_MAIN();
