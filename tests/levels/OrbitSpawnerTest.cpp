/*
 * Checks a spawner that makes copies of a template, spaces them evenly on a circle around its own
 * object and turns them a little each frame. SetUp prepares an inactive centre; each test sets the
 * count or direction first and then activates it, and the copies are there after the next frame.
 * Expected positions come from at(), which works in degrees, while the spawner's speed and angles
 * are in radians.
 */
#include "levels/OrbitSpawner.h"
#include "support/PresentationScene.h"

namespace fw {

// Quarter-second frames and a quarter turn per second: each frame turns the
// copies by pi / 8.
class OrbitSpawnerTest : public test::PresentationScene {
protected:
    platform::SceneObject* centre = nullptr;
    platform::SceneObject* bead = nullptr;
    OrbitSpawner* spawner = nullptr;

    void SetUp() override {
        frameUs = platform::toMicros(0.25);
        bead = &scene().createObject("Bead");
        centre = &hidden("Centre");
        // Away from the origin, so a copy placed around the world's zero point instead of the
        // centre would be noticed.
        centre->setPosition({10, 1, 20});
        spawner = &centre->addComponent<OrbitSpawner>();
        spawner->objectToSpawn = bead;
        spawner->radius = 2.0f;
        spawner->orbitSpeed = platform::kPi / 2;
    }
    // Where a copy at this angle from +x stands around the centre's current position.
    platform::Vec3 at(float degrees) const {
        // Read at the time of the call, so expectations move along with the centre. The height is
        // the centre's own: at(90) around (10, 1, 20) is (10, 1, 22).
        platform::Vec3 c = centre->position();
        return {c.x + std::cos(degrees * platform::kDegToRad) * 2.0f, c.y,
                c.z + std::sin(degrees * platform::kDegToRad) * 2.0f};
    }
};

TEST_F(OrbitSpawnerTest, CopiesAreSpreadEvenlyAsChildrenAndCircleTheCentre) {
    spawner->numberOfObjects = 4;
    centre->setActive(true);
    frame(); // copies made, then a first step of 22.5 degrees
    ASSERT_EQ(spawner->orbitObjects.size(), 4u);
    EXPECT_EQ(centre->childCount(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(spawner->orbitObjects[k]->isChildOf(*centre));
        // Four copies stand 90 degrees apart and have made one step: copy 3 is at 270 + 22.5 =
        // 292.5 degrees.
        test::expectNear(spawner->orbitObjects[k]->position(), at(90.0f * static_cast<float>(k) + 22.5f));
    }
    run(0.75);
    test::expectNear(spawner->orbitObjects[0]->position(), at(90.0f)); // a quarter turn after one second
    test::expectNear(bead->position(), platform::Vec3{});              // the template stays where it is
}

TEST_F(OrbitSpawnerTest, OneCopyStartsOnThePlusXSideAndClockwiseTurnsTheOtherWay) {
    spawner->numberOfObjects = 1;
    spawner->rotateClockwise = true;
    // At zero speed the first frame makes the copy without moving it, which leaves the starting
    // angle visible: x = 10 + 2.
    spawner->orbitSpeed = 0.0f;
    centre->setActive(true);
    frame();
    test::expectNear(spawner->orbitObjects[0]->position(), platform::Vec3{12, 1, 20});
    spawner->orbitSpeed = platform::kPi / 2;
    run(1.0);
    test::expectNear(spawner->orbitObjects[0]->position(), at(-90.0f));
}

TEST_F(OrbitSpawnerTest, TheCopiesFollowTheCentreAndTheirAnglesStayWithinOneTurn) {
    spawner->numberOfObjects = 2;
    centre->setActive(true);
    run(10.0); // two and a half turns
    for (float a : spawner->angles) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 2 * platform::kPi);
    }
    // 40 frames of 22.5 degrees are 900, which is 180 after two full turns. The wider tolerance
    // leaves room for rounding that adds up over the steps.
    test::expectNear(spawner->orbitObjects[0]->position(), at(180.0f), 1e-3f);
    centre->setPosition({0, 5, 0});
    frame();
    // Copy 1 began at 180 degrees and has now turned 41 steps: 180 + 922.5 = 1102.5, or 22.5 after
    // three full turns.
    test::expectNear(spawner->orbitObjects[1]->position(), at(22.5f), 1e-3f);
}

TEST_F(OrbitSpawnerTest, ACountOutsideTheDesignersRangeIsClampedAndNoTemplateMakesNothing) {
    struct Case {
        platform::SceneObject* source;
        int count;
        size_t made;
        const char* message;
    };
    // The three messages differ, so one logged by an earlier case can't satisfy a later one. The
    // shared spawner stays inactive throughout.
    for (const Case& c : {Case{bead, 0, 1, "0 copies is outside 1 to 100; making 1"},
                          Case{bead, 150, 100, "150 copies is outside 1 to 100; making 100"},
                          Case{nullptr, 6, 0, "OrbitSpawner on Ring has no object to copy"}}) {
        SCOPED_TRACE(c.count);
        platform::SceneObject& ring = hidden("Ring");
        auto& s = ring.addComponent<OrbitSpawner>();
        s.objectToSpawn = c.source;
        s.numberOfObjects = c.count;
        ring.setActive(true);
        frame();
        EXPECT_EQ(s.orbitObjects.size(), c.made);
        EXPECT_EQ(s.angles.size(), c.made);
        EXPECT_TRUE(logged(c.message));
    }
}

TEST_F(OrbitSpawnerTest, ACopyDestroyedBySomethingElseIsPassedOver) {
    spawner->numberOfObjects = 3;
    centre->setActive(true);
    frame();
    engine.destroy(*spawner->orbitObjects[1]);
    run(1.0);
    // Copy 2 began at 240 degrees and has made five steps, 112.5 in all. It is still found at
    // index 2, so the destroyed copy's slot must not be closed up.
    test::expectNear(spawner->orbitObjects[2]->position(), at(240.0f + 112.5f), 1e-3f);
}

} // namespace fw
