/*
 * Tests a follower that lays out a back-and-forth field path from its settings, then drives a
 * tractor along it as a spline at an even speed and starts over at the end. The helper sets length
 * and spacing before activation, since the path is built from them on the first frame. The tests
 * also resize or scale pathPoints afterwards, and the follower has to work with what it finds on
 * its next step. A path yields three fewer segments than it has points.
 */
#include "farming/TractorWaypointFollower.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "support/ExpectNear.h"
#include "support/LevelsLogSearch.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <set>

namespace fw {
using test::kFrame;

class TractorWaypointFollowerTest : public test::EngineTest {
protected:
    platform::SceneObject& tractor = engine.scenes().activeScene().createObject("FieldTractor");

    TractorWaypointFollower& follower(float fieldLength = 30.0f, float spacing = 4.0f) {
        // Adding the component to an inactive object holds back its start until the settings are
        // in place.
        tractor.setActive(false);
        auto& f = tractor.addComponent<TractorWaypointFollower>();
        f.fieldLength = fieldLength;
        f.spacing = spacing;
        tractor.setActive(true);
        return f;
    }
};

TEST_F(TractorWaypointFollowerTest, TheDefaultFieldIsEightPassesBetweenALeadInAndALeadOut) {
    tractor.setPosition({100, 0, 50});
    tractor.setEulerAngles({0, 90, 0}); // forward is world X: lead points follow it, passes do not
    auto& f = follower();
    engine.frame(kFrame);
    // A length of 30 at a spacing of 4 gives offsets 0, 4 and so on up to 28, which is 8 passes.
    // With two points each and a lead point at either end that makes 8 * 2 + 2 = 18.
    ASSERT_EQ(f.pathPoints.size(), 18u);
    test::expectNear(f.pathPoints[0], {98, 0, 50});
    test::expectNear(f.pathPoints[1], {100, 0, 50});
    test::expectNear(f.pathPoints[2], {120, 0, 50});
    test::expectNear(f.pathPoints[3], {120, 0, 54});
    test::expectNear(f.pathPoints[4], {100, 0, 54});
    // Pass n, counted from 0, holds points 2n + 1 and 2n + 2. The last has n = 7, so it lies at z
    // 50 + 7 * 4 = 78 and, being odd, runs back from x 120 to 100.
    test::expectNear(f.pathPoints[15], {120, 0, 78});
    test::expectNear(f.pathPoints[16], {100, 0, 78});
    test::expectNear(f.pathPoints[17], {102, 0, 78});
}

TEST_F(TractorWaypointFollowerTest, FollowingKeepsTheSpeedOnTheSplineAndFacesAlongIt) {
    auto& f = follower();
    engine.frame(kFrame); // builds the path and takes the first step
    // The step is scaled by the straight distance between the ends of the segment. A segment of 20
    // units at 5 units a second would gain 5 / 60 / 20, about 0.0042 a frame, or 0.25 in 60
    // frames.
    const float len = distance(f.GetSplinePoint(0, 0), f.GetSplinePoint(0, 1));
    EXPECT_NEAR(f.t, kFrame * 5 / len, 1e-5);
    frames(59);
    EXPECT_EQ(f.segment, 0);
    EXPECT_NEAR(f.t, 60 * kFrame * 5 / len, 1e-4);
    test::expectNear(tractor.position(), f.GetSplinePoint(0, f.t));
    // The expected heading points at a spot 0.05 further along the segment, not along the exact
    // tangent.
    const platform::Vec3 ahead = (f.GetSplinePoint(0, f.t + 0.05f) - tractor.position()).normalized();
    test::expectNear(tractor.forward(), ahead);
    EXPECT_LT(f.distanceTraveled, f.dropInterval);
}

TEST_F(TractorWaypointFollowerTest, TheRouteCyclesThroughSegmentsZeroToFourteenAndStartsAgain) {
    auto& f = follower();
    std::vector<int> order;
    // The limit of 200 s only keeps a stuck route from hanging the test. A lap is roughly 8 * 20 +
    // 7 * 4 = 188 units, near 38 s, so 17 entries fit well within it.
    for (int i = 0; i < 60 * 200 && order.size() < 17; ++i) {
        engine.frame(kFrame);
        if (order.empty() || order.back() != f.segment) {
            order.push_back(f.segment);
        }
    }
    std::vector<int> expected;
    for (int s = 0; s <= 14; ++s) {
        expected.push_back(s);
    }
    expected.push_back(0);
    expected.push_back(1);
    EXPECT_EQ(order, expected);
}

TEST_F(TractorWaypointFollowerTest, AFieldOfNoLengthIsOnePassRepeatedForever) {
    // A length of 0 still leaves the pass at offset 0. Its two points and the two lead points make
    // 4, the fewest that give a segment.
    auto& f = follower(0.0f);
    std::set<int> segments;
    for (int i = 0; i < 60 * 20; ++i) {
        engine.frame(kFrame);
        segments.insert(f.segment);
    }
    EXPECT_EQ(f.pathPoints.size(), 4u);
    EXPECT_EQ(segments, (std::set<int>{0}));
    EXPECT_GE(tractor.position().x, 0.0f);
    EXPECT_LE(tractor.position().x, 20.0f);
}

TEST_F(TractorWaypointFollowerTest, ASettingThatGivesNoPathIsReportedAndTheTractorStaysPut) {
    for (float spacing : {0.0f, -1.0f}) {
        auto& f = follower(30.0f, spacing);
        frames(10);
        EXPECT_TRUE(f.pathPoints.empty());
        EXPECT_EQ(tractor.position(), platform::Vec3{});
        // The tests share one tractor, so the old follower goes before the next is added. Three
        // bad settings must then give three messages in total, not one for each frame.
        engine.destroy(f);
    }
    auto& negative = follower(-1.0f);
    frames(10);
    EXPECT_TRUE(negative.pathPoints.empty());
    EXPECT_EQ(test::logCountContaining(engine.log(), "no path"), 3u);
}

TEST_F(TractorWaypointFollowerTest, AShortDesignedPathIsNotFollowed) {
    auto& f = follower();
    engine.frame(kFrame);
    // Three points are one short of a segment, so the follower must stop where it is instead of
    // reading past the end.
    f.pathPoints.resize(3);
    const platform::Vec3 before = tractor.position();
    frames(30);
    EXPECT_EQ(tractor.position(), before);
}

} // namespace fw

namespace fw {

// A path changed under a pass is followed at the speed its own segments give.
TEST_F(TractorWaypointFollowerTest, APathRedrawnMidPassIsFollowedAtTheSpeedOfItsNewSegments) {
    auto& f = follower();
    frames(10);
    ASSERT_EQ(f.segment, 0);
    // The difference is meaningful only while the segment stays the same, which holds for the few
    // frames run here.
    auto progress = [&] {
        const float before = f.t;
        engine.frame(kFrame);
        return f.t - before;
    };
    const float onTheOld = progress();
    for (platform::Vec3& p : f.pathPoints) {
        // Scaling the points multiplies the distances between them by 4 as well, so the gain per
        // frame must drop to a quarter at once. A length remembered from before would leave it
        // unchanged.
        p = p * 4.0f;
    }
    const float onTheNew = progress();
    EXPECT_NEAR(onTheNew, onTheOld / 4, onTheOld * 1e-3f) << "a segment four times as long takes four times as long";
}

} // namespace fw
