#pragma once

#include "farming/ActivateSeedChild.h"
#include "farming/FarmingSteps.h"
#include "farming/Tractor.h"
#include "farming/TractorSeedCollector.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace fw::test {

inline constexpr double kStep = 1.0 / 60.0;

// A live scene, a store and helpers to build what the level designer places:
// vehicles with a body, a solid box and a controller, tagged trigger zones,
// plain objects and sliders. Objects are built inactive, wired, then activated,
// as a scene load does.
class FarmingFixture : public ::testing::Test {
protected:
    PreferenceStore store{std::make_unique<MemoryPreferenceBackend>()};
    Engine engine;
    Scene& scene = engine.scenes().activeScene();

    FarmingFixture() { engine.setPrefs(store); }

    Log& log() { return engine.log(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.frame(kStep);
        }
    }
    int64_t frameNo() const { return engine.frameNumber(); }
    // Steps until `done` holds and returns how many frames that took (-1: not within `limit`).
    int framesUntil(const std::function<bool()>& done, int limit = 6000) {
        for (int i = 1; i <= limit; ++i) {
            engine.frame(kStep);
            if (done()) {
                return i;
            }
        }
        return -1;
    }

    SceneObject& thing(const std::string& name, bool active = true, SceneObject* parent = nullptr) {
        SceneObject& o = scene.createObject(name, parent);
        o.setActive(active);
        return o;
    }
    SceneObject& zone(const std::string& tag, Vec3 at, Vec3 size = {2, 2, 2}) {
        SceneObject& z = scene.createObject(tag + "Zone");
        z.setTag(tag);
        z.setPosition(at);
        z.addComponent<BoxCollider>(Vec3{}, size, true);
        return z;
    }
    Slider& slider(const std::string& name, float max) {
        Slider& s = thing(name).addComponent<Slider>();
        s.setRange(0, max);
        return s;
    }

    // An inactive vehicle at the origin facing +Z; activate it after wiring.
    SceneObject& vehicle(const std::string& tag = "Tractor") {
        SceneObject& v = scene.createObject(tag);
        v.setActive(false);
        v.setTag(tag);
        v.addComponent<Rigidbody>();
        v.addComponent<BoxCollider>(Vec3{0, 1, 0}, Vec3{2, 2, 4}, false);
        v.addComponent<VehicleController>();
        return v;
    }
    // A vehicle with its task controller and both seed-spot behaviours.
    Tractor& tractorVehicle(const std::string& tag = "Tractor") {
        SceneObject& v = vehicle(tag);
        v.addComponent<TractorSeedCollector>();
        v.addComponent<ActivateSeedChild>();
        return v.addComponent<Tractor>();
    }
    static VehicleController& controller(SceneObject& v) { return *v.getComponent<VehicleController>(); }
    static Rigidbody& body(SceneObject& v) { return *v.getComponent<Rigidbody>(); }
    static bool driving(SceneObject& v) { return controller(v).enabled() && !body(v).isKinematic; }
    static void floorIt(SceneObject& v) { controller(v).throttleInput = 1.0f; }

    // A seed spot: a trigger tagged "SunFlowerSeed" with an inactive plant child.
    SceneObject& seedSpot(Vec3 at, bool withPlant = true) {
        SceneObject& spot = zone("SunFlowerSeed", at, {0.5f, 1, 0.5f});
        if (withPlant) {
            thing("Plant", false, &spot);
        }
        return spot;
    }
};

inline void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace fw::test
