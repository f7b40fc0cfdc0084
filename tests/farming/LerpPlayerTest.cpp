/*
 * Checks that a parking zone draws a vehicle of the right tag onto itself, turns it to its own
 * heading and then switches itself off, and that a vehicle with the other tag stays where it
 * stands. Both parking components run through the same two templates. Each template call builds a
 * fresh ParkingScene and advances it one physics step at a time, so positions and the end of the
 * pull can be expected at exact step numbers.
 */
#include "farming/LerpPlayer.h"
#include "farming/LerpPlayerOnParkingPoint.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace fw {

namespace {
constexpr int64_t kFrame = 20000; // one frame of exactly one physics step

// A parking zone at (10, 0, 10) facing east, and a vehicle of the given tag
// resting 1.5 m above the ground, partly inside the zone.
template <class Zone>
struct ParkingScene {
    test::TestEngine world{test::Physics::With};
    platform::Engine& engine = world.engine;
    platform::Scene& scene = engine.scenes().activeScene();
    platform::SceneObject& zone = scene.createObject("ParkingZone");
    platform::SceneObject& vehicle = scene.createObject("Vehicle");
    Zone& parking = zone.addComponent<Zone>();

    explicit ParkingScene(const char* tag) {
        zone.setPosition({10, 0, 10});
        zone.setEulerAngles({0, 90, 0});
        // The zone's trigger box covers 8 to 12 on x and z, the vehicle's box 11 to 13, so they
        // overlap by 1 m and the contact begins without any driving.
        zone.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{4, 4, 4}, true);
        vehicle.setTag(tag);
        vehicle.setPosition({12, 1.5f, 12});
        // Kinematic, so gravity cannot lower the vehicle and every change of position comes from
        // the parking component.
        vehicle.addComponent<platform::Rigidbody>().isKinematic = true;
        vehicle.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{2, 2, 2}, false);
        // The null entry comes first, so the component has to get past a gap in the list to reach
        // the vehicle.
        parking.Tractors = {nullptr, &vehicle};
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine.frameMicros(kFrame);
        }
    }
};

template <class Zone>
void expectPullOf(const char* tag) {
    SCOPED_TRACE(tag);
    ParkingScene<Zone> s(tag);
    s.steps(1); // the contact begins; "Posdelay" is due 1.5 s later, on step 76
    ASSERT_TRUE(s.parking.IsTriggered);
    s.steps(1);
    EXPECT_NEAR(s.vehicle.position().x, 12 - 2 * 0.02f, 1e-5f) << "the gap closes by the step's length";
    EXPECT_NEAR(s.vehicle.position().z, 12 - 2 * 0.02f, 1e-5f);
    // Runs steps 3 to 75, one short of the release. If the gap keeps shrinking by 2 percent a
    // step, 74 pulls leave about 0.45 m per axis, or 0.63 m over the ground.
    s.steps(73);
    EXPECT_TRUE(s.parking.IsTriggered);
    EXPECT_FLOAT_EQ(s.vehicle.position().y, 1.5f) << "the pull keeps the height";
    EXPECT_LT(groundDistance(s.vehicle.position(), s.zone.position()), 1.0f);
    EXPECT_NEAR(s.vehicle.eulerAngles().y, 90.0f, 5.0f) << "turned to the zone's heading";
    s.steps(1);
    EXPECT_FALSE(s.parking.IsTriggered);
    EXPECT_FALSE(s.zone.activeSelf());
}

template <class Zone>
void expectIgnored(const char* tag) {
    SCOPED_TRACE(tag);
    ParkingScene<Zone> s(tag);
    // 100 steps are 2 s, longer than the 1.5 s after which a pull would have ended and hidden the
    // zone.
    s.steps(100);
    EXPECT_FALSE(s.parking.IsTriggered);
    EXPECT_EQ(s.vehicle.position(), (platform::Vec3{12, 1.5f, 12}));
    EXPECT_TRUE(s.zone.activeSelf());
}
} // namespace

TEST(LerpPlayerTest, TheHarvesterParkingPullsOnlyAHarvester) {
    expectPullOf<LerpPlayer>("Harvester");
    expectIgnored<LerpPlayer>("Tractor");
}

TEST(LerpPlayerOnParkingPointTest, TheTractorParkingPullsOnlyATractor) {
    expectPullOf<LerpPlayerOnParkingPoint>("Tractor");
    expectIgnored<LerpPlayerOnParkingPoint>("Harvester");
}

} // namespace fw
