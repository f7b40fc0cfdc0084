#pragma once

#include "farming/ActivateSeedChild.h"
#include "farming/FarmingSteps.h"
#include "farming/Tractor.h"
#include "farming/TractorSeedCollector.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"
#include "support/EngineTest.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace fw::test {

// A live scene, a store and helpers to build what the level designer places:
// vehicles with a body, a solid box and a controller, tagged trigger zones,
// plain objects and sliders. Objects are built inactive, wired, then activated,
// as a scene load does.
class FarmingFixture : public EngineTest {
protected:
    platform::Scene& scene = engine.scenes().activeScene();

    FarmingFixture() : EngineTest(Physics::With) {}

    platform::Log& log() { return engine.log(); }
    int64_t frameNo() const { return engine.frameNumber(); }

    platform::SceneObject& thing(const std::string& name, bool active = true,
                                 platform::SceneObject* parent = nullptr) {
        platform::SceneObject& o = scene.createObject(name, parent);
        o.setActive(active);
        return o;
    }
    platform::SceneObject& zone(const std::string& tag, platform::Vec3 at, platform::Vec3 size = {2, 2, 2}) {
        platform::SceneObject& z = scene.createObject(tag + "Zone");
        z.setTag(tag);
        z.setPosition(at);
        z.addComponent<platform::BoxCollider>(platform::Vec3{}, size, true);
        return z;
    }
    platform::Slider& slider(const std::string& name, float max) {
        platform::Slider& s = thing(name).addComponent<platform::Slider>();
        s.setRange(0, max);
        return s;
    }

    // An inactive vehicle at the origin facing +Z; activate it after wiring.
    platform::SceneObject& vehicle(const std::string& tag = "Tractor") {
        platform::SceneObject& v = scene.createObject(tag);
        v.setActive(false);
        v.setTag(tag);
        v.addComponent<platform::Rigidbody>();
        v.addComponent<platform::BoxCollider>(platform::Vec3{0, 1, 0}, platform::Vec3{2, 2, 4}, false);
        v.addComponent<platform::VehicleController>();
        return v;
    }
    // A vehicle with its task controller and both seed-spot behaviours.
    Tractor& tractorVehicle(const std::string& tag = "Tractor") {
        platform::SceneObject& v = vehicle(tag);
        v.addComponent<TractorSeedCollector>();
        v.addComponent<ActivateSeedChild>();
        return v.addComponent<Tractor>();
    }
    static platform::VehicleController& controller(platform::SceneObject& v) {
        return *v.getComponent<platform::VehicleController>();
    }
    static platform::Rigidbody& body(platform::SceneObject& v) {
        return *v.getComponent<platform::Rigidbody>();
    }
    static bool driving(platform::SceneObject& v) { return controller(v).enabled() && !body(v).isKinematic; }
    static void floorIt(platform::SceneObject& v) { controller(v).throttleInput = 1.0f; }

    // A seed spot: a trigger tagged "SunFlowerSeed" with an inactive plant child.
    platform::SceneObject& seedSpot(platform::Vec3 at, bool withPlant = true) {
        platform::SceneObject& spot = zone("SunFlowerSeed", at, {0.5f, 1, 0.5f});
        if (withPlant) {
            thing("Plant", false, &spot);
        }
        return spot;
    }
};

} // namespace fw::test
