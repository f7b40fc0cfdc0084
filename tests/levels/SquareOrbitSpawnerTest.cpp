/*
 * Follows copies of a bead round a rectangle and compares their positions with points worked out
 * by hand. A copy's place is kept in distances as a fraction of the outline, from 0 to just below
 * 1, and becomes a position through the corner's current place, the width and the length. SetUp
 * leaves the corner hidden so that a test can set count, speed and direction before activating it.
 */
#include "levels/SquareOrbitSpawner.h"
#include "support/PresentationScene.h"

namespace fw {

// A 4 x 2 rectangle (outline 12) from the corner (10, 1, 20); 3 units per second
// and quarter-second frames move a copy 0.75 units, 1/16 of the outline, a frame.
class SquareOrbitSpawnerTest : public test::PresentationScene {
protected:
    static constexpr double kQuarter = 0.25;
    platform::SceneObject* corner = nullptr;
    SquareOrbitSpawner* spawner = nullptr;

    void SetUp() override {
        platform::SceneObject& bead = scene().createObject("Bead");
        corner = &hidden("Corner");
        corner->setPosition({10, 1, 20});
        spawner = &corner->addComponent<SquareOrbitSpawner>();
        spawner->objectToSpawn = &bead;
        spawner->width = 4.0f;
        spawner->length = 2.0f;
        spawner->speed = 3.0f;
    }
    // Indexes orbitObjects without a check, so call it only after activation and a first frame.
    platform::Vec3 copy(size_t k) const { return spawner->orbitObjects[k]->position(); }
    // On the outline: along one of the four sides, within the rectangle.
    bool onOutline(const platform::Vec3& p) const {
        // Allows for float rounding in x and z; y is compared exactly, as the copies keep the
        // corner's height.
        constexpr float e = 1e-4f;
        bool alongX = (std::abs(p.z - 20) < e || std::abs(p.z - 22) < e) && p.x > 10 - e && p.x < 14 + e;
        bool alongZ = (std::abs(p.x - 10) < e || std::abs(p.x - 14) < e) && p.z > 20 - e && p.z < 22 + e;
        return (alongX || alongZ) && p.y == 1.0f;
    }
};

TEST_F(SquareOrbitSpawnerTest, OneCopyStartsAtTheCornerAndGoesRoundAlongPlusXFirst) {
    spawner->numberOfObjects = 1;
    corner->setActive(true);
    std::vector<platform::Vec3> path;
    for (int frame = 0; frame < 16; ++frame) {
        engine.frame(kQuarter);
        path.push_back(copy(0));
    }
    // Pairs of frame index and place. Index 5 is six moves or 4.5 units: 4 along the width, then
    // 0.5 along z, giving (14, 1, 20.5). Index 12 is 9.75 units, 0.25 short of the corner at 10.
    const std::vector<std::pair<int, platform::Vec3>> expected = {
        {0, {10.75f, 1, 20}}, {3, {13, 1, 20}},      {5, {14, 1, 20.5f}},   {7, {14, 1, 22}},
        {8, {13.25f, 1, 22}}, {12, {10.25f, 1, 22}}, {14, {10, 1, 20.75f}}, {15, {10, 1, 20}},
    };
    for (auto& [frame, where] : expected) {
        SCOPED_TRACE(frame);
        test::expectNear(path[static_cast<size_t>(frame)], where);
    }
    EXPECT_EQ(spawner->distances[0], 0.0f) << "a whole round wraps back to the start";
}

TEST_F(SquareOrbitSpawnerTest, CopiesAreSpreadEvenlyAlongTheOutline) {
    spawner->numberOfObjects = 4;
    // Without speed the starting fractions stay as they are: 0.25 of 12 is 3 units, so copy 1 is
    // at x = 13.
    spawner->speed = 0.0f;
    corner->setActive(true);
    engine.frame(kQuarter);
    EXPECT_EQ(spawner->distances, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
    test::expectNear(copy(0), {10, 1, 20});
    test::expectNear(copy(1), {13, 1, 20});
    test::expectNear(copy(2), {14, 1, 22});
    test::expectNear(copy(3), {11, 1, 22});
}

TEST_F(SquareOrbitSpawnerTest, ClockwiseGoesBackwardsFromZeroToJustBelowOneWithoutLeavingTheOutline) {
    spawner->numberOfObjects = 3;
    spawner->rotateClockwise = true;
    spawner->speed = 1.3f; // not a divisor of the outline, so copies cross corners between frames
    corner->setActive(true);
    engine.frame(kQuarter);
    EXPECT_GT(spawner->distances[0], 0.95f);
    EXPECT_LT(spawner->distances[0], 1.0f);
    // One frame moves 1.3 * 0.25 = 0.325 units back from the corner, onto the side x = 10. The
    // fraction becomes 1 - 0.325 / 12, about 0.973.
    test::expectNear(copy(0), {10, 1, 20.325f});
    // 200 frames are 65 units, more than five rounds, so the copies pass zero again and again.
    for (int frame = 0; frame < 200; ++frame) {
        engine.frame(kQuarter);
        for (size_t k = 0; k < 3; ++k) {
            ASSERT_TRUE(onOutline(copy(k))) << "frame " << frame << " copy " << k;
            ASSERT_GE(spawner->distances[k], 0.0f);
            ASSERT_LT(spawner->distances[k], 1.0f);
        }
    }
}

TEST_F(SquareOrbitSpawnerTest, TheCopiesFollowTheCornerAndAnEmptyRectangleKeepsThemStill) {
    spawner->numberOfObjects = 1;
    corner->setActive(true);
    engine.frame(kQuarter);
    corner->setPosition({0, 0, 0});
    engine.frame(kQuarter);
    // Two moves make 1.5 units, measured from the new corner and not from the old one.
    test::expectNear(copy(0), {1.5f, 0, 0});
    spawner->width = 0.0f;
    spawner->length = 0.0f;
    run(1.0, kQuarter);
    test::expectNear(copy(0), {0, 0, 0});
    // Still 2/16 from the two earlier frames: with an outline of length 0 the fraction is left
    // alone.
    EXPECT_NEAR(spawner->distances[0], 0.125f, 1e-6f);
}

} // namespace fw
