// One physics step of a vehicle driving over a field of 1,600 seed-spot triggers:
// the grid broad-phase against brute force.
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace fw {
namespace {

void BM_StepOverSeedField(benchmark::State& state) {
    test::TestEngine bench{test::Physics::With};
    platform::Engine& engine = bench.engine;
    platform::Scene& scene = engine.scenes().activeScene();
    for (int i = 0; i < 40; ++i) {
        for (int j = 0; j < 40; ++j) {
            platform::SceneObject& spot = scene.createObject("spot");
            spot.setPosition({i * 1.5f, 0, j * 1.5f});
            spot.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{0.6f, 0.6f, 0.6f},
                                                     true);
        }
    }
    platform::SceneObject& tractor = scene.createObject("tractor");
    auto& body = tractor.addComponent<platform::Rigidbody>();
    tractor.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{2.5f, 2, 4.5f}, false);
    auto& world = engine.system<platform::PhysicsWorld>();
    world.setUseGrid(state.range(0) == 1);
    engine.frame(0.02);
    body.velocity = {0, 0, 5};
    int steps = 0;
    for (auto _ : state) {
        if (++steps % 600 == 0) {
            tractor.setPosition({static_cast<float>(steps / 600 % 40) * 1.5f, 0, 0});
        }
        world.physicsStep(engine);
    }
    state.SetLabel(state.range(0) == 1 ? "grid" : "brute force");
}
BENCHMARK(BM_StepOverSeedField)->Arg(1)->Arg(0);

} // namespace
} // namespace fw

BENCHMARK_MAIN();
