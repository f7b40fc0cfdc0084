#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace fw::platform {

namespace {
using test::kFrame;

// Writes "<own name> enter <other name>" for each trigger hook it receives.
struct ContactLog : Behaviour {
    std::vector<std::string>* out;
    explicit ContactLog(std::vector<std::string>& o) : Behaviour("ContactLog"), out(&o) {}
    void onTriggerEnter(Collider& other) override {
        out->push_back(object().name() + " enter " + other.object().name());
    }
    void onTriggerExit(Collider& other) override {
        out->push_back(object().name() + " exit " + other.object().name());
    }
};
} // namespace

class PhysicsTest : public ::testing::Test {
protected:
    std::vector<std::string> contacts;
    test::TestEngine world{test::Physics::With};
    Engine& engine = world.engine;
    Scene& scene = engine.scenes().activeScene();
    SceneObject& tractor = scene.createObject("tractor");
    Rigidbody& body = tractor.addComponent<Rigidbody>();

    void SetUp() override {
        tractor.addComponent<BoxCollider>(Vec3{}, Vec3{2, 2, 4}, false);
        tractor.addComponent<ContactLog>(contacts);
    }
    SceneObject& zone(const char* name, Vec3 at, Vec3 size = {2, 2, 2}) {
        SceneObject& z = scene.createObject(name);
        z.setPosition(at);
        z.addComponent<BoxCollider>(Vec3{}, size, true);
        z.addComponent<ContactLog>(contacts);
        return z;
    }
    void frames(int n) { world.frames(n); }
};

TEST_F(PhysicsTest, ADrivingBodyEntersAndLeavesATriggerAndBothSidesHearOfIt) {
    zone("pick", {0, 0, 10});
    body.velocity = {0, 0, 5};
    frames(60); // front reaches the zone after ~1.6 s
    EXPECT_TRUE(contacts.empty());
    frames(60);
    EXPECT_EQ(contacts, (std::vector<std::string>{"tractor enter pick", "pick enter tractor"}));
    frames(120);
    ASSERT_EQ(contacts.size(), 4u);
    EXPECT_EQ(contacts[2], "tractor exit pick");
}

TEST_F(PhysicsTest, DeactivationEndsAContactSilentlyAndReactivationBeginsItAnew) {
    SceneObject& z = zone("pick", {0, 0, 0});
    frames(2);
    ASSERT_EQ(contacts.size(), 2u);
    z.setActive(false);
    frames(2);
    EXPECT_EQ(contacts.size(), 2u) << "no exit for a zone that left";
    z.setActive(true);
    frames(2);
    EXPECT_EQ(contacts.size(), 4u);
}

TEST_F(PhysicsTest, ABodysOwnTriggersAndDisabledBehavioursHearNothing) {
    SceneObject& hitch = scene.createObject("hitch", &tractor);
    hitch.addComponent<BoxCollider>(Vec3{}, Vec3{1, 1, 1}, true);
    SceneObject& z = zone("seed", {0, 0, 0});
    z.getComponent<ContactLog>()->setEnabled(false);
    tractor.getComponent<ContactLog>()->setEnabled(false);
    frames(3);
    EXPECT_TRUE(contacts.empty());
}

TEST_F(PhysicsTest, TheGridFindsWhatBruteForceFinds) {
    for (int i = 0; i < 40; ++i) {
        for (int j = 0; j < 40; ++j) {
            SceneObject& s = scene.createObject("s");
            s.setPosition({i * 1.5f - 30, 0, j * 1.5f - 30});
            s.addComponent<BoxCollider>(Vec3{}, Vec3{0.5f, 0.5f, 0.5f}, true);
        }
    }
    body.velocity = {3, 0, 2};
    tractor.setPosition({-20, 0, -20});
    std::vector<size_t> withGrid, bruteForce;
    for (int i = 0; i < 200; ++i) {
        engine.frame(0.02); // one physics step a frame
        withGrid.push_back(engine.system<PhysicsWorld>().contactCount());
    }
    engine.system<PhysicsWorld>().setUseGrid(false);
    tractor.setPosition({-20, 0, -20});
    for (int i = 0; i < 200; ++i) {
        engine.frame(0.02);
        bruteForce.push_back(engine.system<PhysicsWorld>().contactCount());
    }
    EXPECT_EQ(withGrid, bruteForce);
    EXPECT_GT(*std::max_element(withGrid.begin(), withGrid.end()), 4u);
}

TEST_F(PhysicsTest, AWheelStandsOnTheHighestSolidColliderUnderIt) {
    SceneObject& ground = scene.createObject("ground");
    ground.addComponent<BoxCollider>(Vec3{0, -0.5f, 0}, Vec3{100, 1, 100}, false);
    SceneObject& mud = scene.createObject("mud");
    mud.setPosition({10, 0, 0});
    mud.addComponent<BoxCollider>(Vec3{0, -0.45f, 0}, Vec3{10, 1, 10}, false);
    SceneObject& wheel = scene.createObject("wheel", &tractor);
    wheel.setLocalPosition({0, 0.5f, 0});
    auto& w = wheel.addComponent<WheelCollider>();
    tractor.setPosition({0, 0, 0});
    ASSERT_TRUE(w.groundHit());
    EXPECT_EQ(&w.groundHit()->collider->object(), &ground);
    tractor.setPosition({10, 0, 0});
    EXPECT_EQ(&w.groundHit()->collider->object(), &mud);
    tractor.setPosition({500, 0, 0});
    EXPECT_FALSE(w.groundHit());
}

TEST_F(PhysicsTest, TheVehicleControllerDrivesTurnsStopsAndIsInertWhenDisabled) {
    auto& vc = tractor.addComponent<VehicleController>();
    engine.frame(kFrame);
    vc.throttleInput = 1;
    frames(120);
    EXPECT_GT(vc.speed(), 7.0f);
    EXPECT_GT(tractor.position().z, 5.0f);
    EXPECT_NEAR(tractor.position().x, 0, 1e-3);

    vc.steerInput = 1;
    frames(60);
    EXPECT_GT(tractor.position().x, 1.0f) << "steering right turns towards +x";

    vc.clearInputs();
    EXPECT_EQ(vc.speed(), 0.0f);
    Vec3 stopped = tractor.position();
    frames(10);
    EXPECT_EQ(tractor.position(), stopped);

    vc.setEnabled(false);
    vc.throttleInput = 1;
    frames(60);
    EXPECT_EQ(tractor.position(), stopped);
}

// A lookup never makes a system: a collider in an engine without the world is reported.
TEST(PhysicsWorldTest, TheFirstColliderDoesNotMakeAPhysicsWorld) {
    Engine engine;
    SceneObject& box = engine.scenes().activeScene().createObject("box");
    box.setActive(false);
    box.addComponent<BoxCollider>(Vec3{}, Vec3{1, 1, 1}, true);
    EXPECT_THROW(box.setActive(true), std::logic_error);
    EXPECT_EQ(engine.findSystem<PhysicsWorld>(), nullptr);
}

} // namespace fw::platform
