#include "farming/Waypoint.h"
#include "farming/WaypointFollower.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "support/LevelsLogSearch.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fw {
using test::kFrame;

class WaypointTest : public test::EngineTest {
protected:
    platform::Scene& scene = engine.scenes().activeScene();
    platform::SceneObject& mover = scene.createObject("Truck");

    platform::SceneObject* at(const char* name, platform::Vec3 p) {
        platform::SceneObject& o = scene.createObject(name);
        o.setPosition(p);
        return &o;
    }
};

TEST_F(WaypointTest, AOneWayRouteTurnsAtEachPointAndEndsInItsIdleStandIn) {
    auto& route = mover.addComponent<Waypoint>();
    route.waypoints = {at("A", {0, 0, 10}), at("B", {10, 0, 10})};
    platform::SceneObject& idle = scene.createObject("IdleTruck");
    idle.setActive(false);
    route.Idle = &idle;
    // 5 m/s: within 0.1 of A after 9.9 m, that is on the 119th frame.
    frames(118);
    // After 118 frames the truck is at 118 * 5 / 60 = 9.83, still 0.17 from A. The next frame
    // brings it to 9.92, which leaves 0.08 and counts as arrival.
    EXPECT_EQ(route.currentIndex, 0);
    frames(1);
    EXPECT_EQ(route.currentIndex, 1);
    EXPECT_NEAR(mover.position().z, 119 * 5 * kFrame, 1e-3);
    frames(60);
    EXPECT_GT(mover.eulerAngles().y, 45.0f) << "turning toward B";
    // Together with the 60 frames above, this allows 15 units of travel for the 10 or so to B, so
    // the route has ended by now.
    frames(120);
    EXPECT_FALSE(mover.activeSelf());
    EXPECT_TRUE(idle.activeSelf());
    EXPECT_LT(distance(idle.position(), {10, 0, 10}), 0.1f);
    EXPECT_EQ(idle.rotation(), mover.rotation());
}

TEST_F(WaypointTest, AMoverNeverOvershootsAndAnEmptyRouteStaysPut) {
    auto& route = mover.addComponent<Waypoint>();
    // At this speed a frame would cover about 16.7 units, far past A at 3. The mover must land
    // exactly on A and not spend the rest of the step toward B.
    route.moveSpeed = 1000.0f;
    frames(5);
    EXPECT_EQ(mover.position(), platform::Vec3{});
    route.waypoints = {at("A", {0, 0, 3}), at("B", {0, 0, 6})};
    engine.frame(kFrame);
    EXPECT_EQ(mover.position(), (platform::Vec3{0, 0, 3}));
}

TEST_F(WaypointTest, ABadIndexOrEmptyWaypointStopsTheRouteWithAnError) {
    auto& route = mover.addComponent<Waypoint>();
    // Index 1 is within the list but its entry is null. The shuttle below has the other fault, an
    // index of 4 in a list of one.
    route.waypoints = {at("A", {0, 0, 10}), nullptr};
    route.currentIndex = 1;
    frames(3);
    EXPECT_EQ(mover.position(), platform::Vec3{});
    auto& shuttle = scene.createObject("Shuttle").addComponent<WaypointFollower>();
    shuttle.waypoints = {at("C", {0, 0, 10})};
    shuttle.currentIndex = 4;
    frames(3);
    // Both routes ran for several frames, so two messages mean one report for each mover and not
    // one a frame.
    EXPECT_EQ(test::logCountContaining(engine.log(), "the route stops"), 2u);
}

TEST_F(WaypointTest, ABackAndForthRouteShuttlesBetweenTwoPointsForever) {
    auto& shuttle = mover.addComponent<WaypointFollower>();
    shuttle.waypoints = {at("A", {0, 0, 0}), at("B", {0, 0, 5})};
    // The truck starts on A and is sent to B first. The first recorded change is therefore back to
    // 0, which puts 0 at the even places and 1 at the odd ones.
    shuttle.currentIndex = 1;
    std::vector<int> visits;
    for (int i = 0; i < 60 * 10; ++i) {
        const int before = shuttle.currentIndex;
        engine.frame(kFrame);
        if (shuttle.currentIndex != before) {
            visits.push_back(shuttle.currentIndex);
        }
    }
    // 5 m at 5 m/s: about one arrival a second.
    ASSERT_GE(visits.size(), 8u);
    for (size_t i = 0; i < visits.size(); ++i) {
        EXPECT_EQ(visits[i], i % 2 == 0 ? 0 : 1);
    }
    EXPECT_TRUE(mover.activeSelf());
}

TEST_F(WaypointTest, ABackAndForthRouteOfOnePointStaysOnIt) {
    auto& shuttle = mover.addComponent<WaypointFollower>();
    // The point is reached after about 12 of the 120 frames. The rest check that the index stays
    // at 0 and nothing is logged when there is no second point to turn to.
    shuttle.waypoints = {at("A", {0, 0, 1})};
    frames(120);
    EXPECT_EQ(shuttle.currentIndex, 0);
    EXPECT_EQ(mover.position(), (platform::Vec3{0, 0, 1}));
    EXPECT_TRUE(engine.log().entries().empty());
}

} // namespace fw

namespace fw {

// A mover settled on its heading turns again as soon as anything turns it:
// its parent (rolled about the line it drives along, so the heading stays),
// or a script setting its rotation.
TEST_F(WaypointTest, AMoverSettledOnItsHeadingTurnsBackWhenItsParentOrAScriptTurnsIt) {
    platform::SceneObject& carrier = scene.createObject("Carrier");
    mover.setParent(&carrier);
    auto& route = mover.addComponent<WaypointFollower>();
    // With points 500 units away the mover stays on its first leg: some 600 frames at 5 units a
    // second cover only 50 units, so no arrival disturbs the heading.
    route.waypoints = {at("A", {0, 0, 500}), at("B", {0, 0, -500})};
    frames(300);
    ASSERT_NEAR(mover.eulerAngles().y, 0.0f, 0.01f) << "settled, heading north";

    carrier.setEulerAngles({0, 0, 90});
    frames(1);
    // The remainder folds the angle into -180 to 180, so a reading of 359 becomes -1 and can be
    // compared with 0.
    const float roll = std::remainder(mover.eulerAngles().z, 360.0f);
    // The lower bound rules out a snap upright within one frame, and the upper one shows that the
    // mover began to turn at once.
    EXPECT_GT(roll, 1.0f) << "rolling back upright";
    EXPECT_LT(roll, 90.0f - 1.0f);
    frames(300);
    EXPECT_NEAR(std::remainder(mover.eulerAngles().z, 360.0f), 0.0f, 0.05f) << "upright again";

    mover.setEulerAngles({0, 45, 0});
    frames(1);
    EXPECT_LT(mover.eulerAngles().y, 45.0f - 1.0f) << "a turn by hand is undone too";
}

} // namespace fw
