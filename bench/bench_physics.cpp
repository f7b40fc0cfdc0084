// One physics step over a field of 1,600 seed-spot triggers, the grid
// broad-phase against brute force: a vehicle driving over the field, and a
// train's 260 x 6 x 60 m sound trigger sweeping across it next to the vehicle;
// and a vehicle driving a pen of fences and walls, probing them each step; and
// the autopilot's detour looking for the way round a farm's barns and trees.
#include "app/Detour.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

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

void addSolid(platform::Scene& scene, platform::Vec3 at, float heading, platform::Vec3 size) {
    platform::SceneObject& o = scene.createObject("solid");
    o.setPosition(at);
    o.setEulerAngles({0, heading, 0});
    o.addComponent<platform::BoxCollider>(platform::Vec3{}, size, false);
}

// A farm's edges: ground and two fields underfoot, a 60 m pen of fences, a
// wall across it and a few turned ones, with seed spots on one field. The
// vehicle drives a wide circle at full throttle, runs into the fences and
// stays pressed there until it is put back in the middle every 10 s.
void BM_DriveAmongFences(benchmark::State& state) {
    test::TestEngine bench{test::Physics::With};
    platform::Engine& engine = bench.engine;
    platform::Scene& scene = engine.scenes().activeScene();
    addSolid(scene, {0, -0.5f, 0}, 0, {400, 1, 400});
    addSolid(scene, {15, -0.45f, 15}, 0, {30, 1, 30});
    addSolid(scene, {-15, -0.45f, -15}, 0, {30, 1, 30});
    addSeedField(scene);
    for (float side : {-30.0f, 30.0f}) {
        addSolid(scene, {side, 0.6f, 0}, 0, {0.2f, 1.2f, 60});
        addSolid(scene, {0, 0.6f, side}, 90, {0.2f, 1.2f, 60});
    }
    addSolid(scene, {0, 1, 10}, 0, {20, 2, 0.5f});
    for (int i = 0; i < 6; ++i) {
        addSolid(scene, {-20.0f + 8.0f * static_cast<float>(i), 0.6f, -20}, 30, {0.2f, 1.2f, 6});
    }
    platform::SceneObject& tractor = scene.createObject("tractor");
    tractor.addComponent<platform::Rigidbody>();
    tractor.addComponent<platform::BoxCollider>(platform::Vec3{0, 1, 0}, platform::Vec3{2.5f, 2, 4.5f},
                                                false);
    platform::SceneObject& trailer = scene.createObject("trailer", &tractor);
    trailer.setLocalPosition({0, 0, -4});
    trailer.addComponent<platform::BoxCollider>(platform::Vec3{0, 1, 0}, platform::Vec3{2.2f, 2, 3}, false);
    auto& vehicle = tractor.addComponent<platform::VehicleController>();
    vehicle.throttleInput = 1;
    vehicle.steerInput = 0.2f;
    int steps = 0;
    int stopped = 0;
    for (auto _ : state) {
        if (steps++ % 500 == 0) {
            tractor.setPosition({0, 0, 0});
            tractor.setEulerAngles({0, static_cast<float>(steps % 360), 0});
        }
        engine.frame(0.02);
        stopped += vehicle.speed() == 0.0f ? 1 : 0;
    }
    state.counters["stopped_share"] = static_cast<double>(stopped) / std::max(steps, 1);
}
BENCHMARK(BM_DriveAmongFences);

// A farm of 400 x 400 m: ground, eight fields and two roads underfoot (all
// large), a seed field, and twelve barns and forty trees standing. The tractor
// stands at one of nine places and asks the way to one of twenty goals on a
// ring 120 m out, as the autopilot does each frame it drives to a marker.
void BM_DetourAcrossAFarm(benchmark::State& state) {
    test::TestEngine bench{test::Physics::With};
    platform::Engine& engine = bench.engine;
    platform::Scene& scene = engine.scenes().activeScene();
    addSolid(scene, {0, -0.5f, 0}, 0, {400, 1, 400});
    for (int i = 0; i < 8; ++i) {
        const float x = -150.0f + 40.0f * static_cast<float>(i);
        addSolid(scene, {x, -0.45f, 60}, 0, {30, 1, 30});
    }
    addSolid(scene, {0, -0.4f, 0}, 0, {6, 1, 400});
    addSolid(scene, {0, -0.4f, -30}, 0, {400, 1, 6});
    addSeedField(scene);
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 0.52f;
        addSolid(scene, {70 * std::cos(a), 3, 70 * std::sin(a)}, 15.0f * static_cast<float>(i), {12, 6, 8});
    }
    for (int i = 0; i < 40; ++i) {
        const float a = static_cast<float>(i) * 0.157f;
        const float r = 30.0f + 2.0f * static_cast<float>(i);
        addSolid(scene, {r * std::cos(a), 2, r * std::sin(a)}, 0, {1, 4, 1});
    }
    platform::SceneObject& tractor = scene.createObject("tractor");
    tractor.addComponent<platform::Rigidbody>();
    auto& vehicle = tractor.addComponent<platform::VehicleController>();
    engine.frame(0.02);
    auto& world = engine.system<platform::PhysicsWorld>();
    int asked = 0;
    int detours = 0;
    for (auto _ : state) {
        const int from = asked % 9;
        tractor.setPosition({-40.0f + 10.0f * static_cast<float>(from), 0, -20.0f + 5.0f * static_cast<float>(from)});
        const float a = static_cast<float>(asked % 20) * 0.314f;
        const platform::Vec3 goal{120 * std::cos(a), 0, 120 * std::sin(a)};
        detours += Detour::around(world, vehicle, goal) ? 1 : 0;
        ++asked;
    }
    state.counters["detour_share"] = static_cast<double>(detours) / std::max(asked, 1);
}
BENCHMARK(BM_DetourAcrossAFarm);

} // namespace
} // namespace fw

BENCHMARK_MAIN();
