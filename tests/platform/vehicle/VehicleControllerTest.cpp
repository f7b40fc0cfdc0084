/*
 * Drives a vehicle through the engine's own frame loop and checks where it ends up. Tests set
 * throttle and steering on the controller, let simulated time pass, then read speed, wheel angle
 * and position; inputs hold until changed. Forward is +z and right is +x, and the distances follow
 * from the sizes set up in the fixture.
 */
#include "platform/vehicle/VehicleController.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/Frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace fw::platform {

namespace {
using test::kFrame;
} // namespace

// A tractor of 2 x 4 m on flat ground, driven frame by frame.
class VehicleControllerTest : public ::testing::Test {
protected:
    // Declared first because the references below are taken from it while the members are being
    // initialised.
    Engine engine;
    PhysicsWorld& world = engine.addSystem<PhysicsWorld>();
    Scene& scene = engine.scenes().activeScene();
    SceneObject& tractor = scene.createObject("tractor");
    // Set in SetUp(), as the controller is added after the rigidbody and the box.
    VehicleController* drive = nullptr;

    void SetUp() override {
        SceneObject& ground = scene.createObject("ground");
        // Centred half a metre down and one metre thick, so its top lies at y 0.
        ground.addComponent<BoxCollider>(Vec3{0, -0.5f, 0}, Vec3{400, 1, 400}, false);
        tractor.addComponent<Rigidbody>();
        // Reaches from y 0 to 2 and 2 m to either side of the origin along z, so the nose is at
        // position z + 2 and the tail at z - 2.
        tractor.addComponent<BoxCollider>(Vec3{0, 1, 0}, Vec3{2, 2, 4}, false);
        drive = &tractor.addComponent<VehicleController>();
        // The tests count on these two values: a top speed of 8, and a circle 10 m across.
        drive->maxSpeed = 8;
        drive->minTurnRadius = 5;
        engine.frame(kFrame);
    }
    void seconds(double s) {
        // Rounds to whole frames; plain truncation could lose one when the division lands just
        // under a whole number.
        for (int i = 0; i < static_cast<int>(std::lround(s / kFrame)); ++i) {
            engine.frame(kFrame);
        }
    }
    // The position is the foot of the wall: the box is raised by half its height, so y 0 stands it
    // on the ground.
    SceneObject& wall(Vec3 at, Vec3 size) {
        SceneObject& w = scene.createObject("wall");
        w.setPosition(at);
        w.addComponent<BoxCollider>(Vec3{0, size.y / 2, 0}, size, false);
        return w;
    }
};

TEST_F(VehicleControllerTest, LettingGoOfTheThrottleStopsTheVehicleWithinAFewMetres) {
    drive->throttleInput = 1;
    seconds(4);
    // An ASSERT, since the stopping distance below means nothing unless the vehicle was at full
    // speed.
    ASSERT_NEAR(drive->speed(), 8, 1e-3);
    float released = tractor.position().z;
    drive->throttleInput = 0;
    seconds(3);
    EXPECT_EQ(drive->speed(), 0.0f);
    EXPECT_LT(tractor.position().z - released, 6.0f) << "engine braking, not coasting";
    EXPECT_GT(tractor.position().z - released, 4.0f);
}

// At full lock the vehicle drives a circle of its turning radius, at any speed.
TEST_F(VehicleControllerTest, FullLockDrivesACircleOfTheTurningRadiusWhateverTheSpeed) {
    for (float throttle : {0.3f, 1.0f}) {
        // The second throttle starts again from the origin, facing +z, so both circles are
        // measured from the same place.
        tractor.setPosition({});
        tractor.setEulerAngles({});
        drive->clearInputs();
        drive->throttleInput = throttle;
        drive->steerInput = 1;
        seconds(1); // up to speed, the wheel at full lock
        float farthest = 0;
        // The farthest point lies half a circle away, about 15.7 m of driving, which the slower
        // round has to cover as well.
        for (int i = 0; i < 600; ++i) {
            engine.frame(kFrame);
            farthest = std::max(farthest, tractor.position().x);
        }
        EXPECT_NEAR(farthest, 10, 0.6) << "a circle of 5 m to the right, throttle " << throttle;
    }
}

TEST_F(VehicleControllerTest, TheWheelTurnsAtItsSteeringSpeedAndBackToCentre) {
    drive->throttleInput = 1;
    drive->steerInput = 1;
    seconds(0.2);
    // Half lock after 0.2 s means 2.5 per second, so full lock takes 0.4 s. The later checks are
    // exact because the angle must stop at 1 and at 0, not swing past.
    EXPECT_NEAR(drive->steerAngle(), 0.5f, 0.02f);
    seconds(0.4);
    EXPECT_EQ(drive->steerAngle(), 1.0f);
    drive->steerInput = 0;
    seconds(0.4);
    EXPECT_EQ(drive->steerAngle(), 0.0f);
}

TEST_F(VehicleControllerTest, AWallStopsTheVehicleWhichCanBackAwayWhileLowGroundDoesNot) {
    // The wall is 0.5 m thick around z 8, so its near face is at 7.75. The kerb, 0.2 m high,
    // covers z 3.5 to 4.5 and is crossed on the way.
    wall({0, 0, 8}, {20, 1.5f, 0.5f});
    SceneObject& kerb = scene.createObject("kerb");
    kerb.setPosition({0, 0, 4});
    kerb.addComponent<BoxCollider>(Vec3{0, 0.1f, 0}, Vec3{20, 0.2f, 1}, false);
    drive->throttleInput = 1;
    seconds(4);
    EXPECT_EQ(drive->speed(), 0.0f);
    EXPECT_LT(tractor.position().z + 2, 7.75f) << "the nose stops short of the wall";
    EXPECT_GT(tractor.position().z + 2, 7.0f) << "past the kerb, which it climbs";

    float stopped = tractor.position().z;
    drive->throttleInput = -1;
    seconds(1);
    EXPECT_LT(tractor.position().z, stopped - 1) << "it backs away";
}

// What the vehicle tows stops it too: a trailer hitched while it drives, until
// its box is made a trigger or the trailer is switched off.
TEST_F(VehicleControllerTest, ATrailerHitchedOnTheWayStopsItUntilMadeATriggerOrSwitchedOff) {
    wall({0, 0, -12}, {20, 1.5f, 0.5f}); // its near face at z -11.75
    drive->throttleInput = 1;
    seconds(0.5);
    SceneObject& trailer = scene.createObject("trailer", &tractor);
    // The box is 3 m long around 4 m behind the tractor, so the trailer's end is 5.5 m behind the
    // tractor's position.
    trailer.setLocalPosition({0, 0, -4});
    auto& box = trailer.addComponent<BoxCollider>(Vec3{0, 1, 0}, Vec3{2.2f, 2, 3}, false);
    drive->throttleInput = -1;
    seconds(8);
    EXPECT_EQ(drive->speed(), 0.0f);
    // The range runs from -11.75, the wall's face, to -11.05, so touching is allowed and going
    // through is not.
    EXPECT_NEAR(tractor.position().z - 5.5f, -11.4f, 0.35f) << "the trailer's end stops short of the wall";

    // The throttle is still at -1, so once the trailer no longer blocks, the tractor backs the
    // remaining 3.5 m by itself.
    box.setTrigger(true);
    seconds(3);
    EXPECT_NEAR(tractor.position().z - 2, -11.4f, 0.35f) << "the tractor's own end stops short of it";

    // Solid again before being switched off, so that only the inactive state can explain why the
    // trailer does not stop the second run.
    box.setTrigger(false);
    trailer.setActive(false);
    tractor.setPosition({0, 0, 0});
    seconds(8);
    EXPECT_NEAR(tractor.position().z - 2, -11.4f, 0.35f) << "a trailer switched off stops nothing";
}

} // namespace fw::platform
