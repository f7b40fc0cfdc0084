/*
 * Steps a pulsing object frame by frame and checks when it grows, hides, reappears and ends. SetUp
 * leaves the ring hidden, so a test sets its fields first and the clock starts with
 * setActive(true). The timed tests use frames of 0.25 s, which put the events on exact frames; the
 * times in their comments count from that activation.
 */
#include "levels/SpiralAnimation.h"
#include "support/PresentationScene.h"

namespace fw {

class SpiralAnimationTest : public test::PresentationScene {
protected:
    platform::SceneObject* ring = nullptr;
    SpiralAnimation* spiral = nullptr;
    void SetUp() override {
        ring = &hidden("Ring");
        // A scale of 3 differs from the sizes the pulses are seen to reach here, so a restored
        // scale can be told from a grown one.
        ring->setLocalScale({3, 3, 3});
        spiral = &ring->addComponent<SpiralAnimation>();
    }
};

TEST_F(SpiralAnimationTest, WithTheDefaultsEachPulseIsCutShortByTheNextAndTheFifthEndsIt) {
    ring->setActive(true);
    engine.frame(0.25); // start: the first pulse begins from nothing, after this frame's growth
    EXPECT_EQ(spiral->pulseCount, 1);
    EXPECT_EQ(ring->localScale(), platform::Vec3::zero());
    engine.frame(0.25);
    // One frame of growth gave 0.5, so the default speed is 2 units per second.
    EXPECT_EQ(ring->localScale(), (platform::Vec3{0.5f, 0.5f, 0.5f}));
    std::vector<int> pulses;
    for (int frame = 0; frame < 10; ++frame) {
        engine.frame(0.25);
        pulses.push_back(spiral->pulseCount);
    }
    // The loop's first frame is at 0.75 s. Pulses start at 0.25, 0.75, 1.25, 1.75 and 2.25 s, two
    // frames apart, and the count then stays at 5.
    EXPECT_EQ(pulses, (std::vector<int>{2, 2, 3, 3, 4, 4, 5, 5, 5, 5}));
    EXPECT_FALSE(ring->activeSelf()) << "finished";
    run(10.0, 0.25);
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_EQ(spiral->pulseCount, 5);
}

TEST_F(SpiralAnimationTest, APulseThatReachesItsSizeHidesRestoresTheScaleAndReappearsHalfAPeriodLater) {
    spiral->totalPulses = 2;
    spiral->timeBetween = 1.0f;
    spiral->expandSpeed = 4.0f;
    spiral->maxScale = 1.0f;
    ring->setActive(true);
    engine.frame(0.25); // StartExpand at 0.25
    engine.frame(0.25); // scale 1: done
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_EQ(ring->localScale(), (platform::Vec3{3, 3, 3}));
    EXPECT_FALSE(spiral->isExpanding);
    engine.frame(0.25);
    EXPECT_FALSE(ring->activeSelf());
    engine.frame(0.25); // 1.0: 0.5 s after hiding
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_EQ(ring->localScale(), (platform::Vec3{3, 3, 3}));
    engine.frame(0.25); // 1.25: the second pulse
    EXPECT_EQ(spiral->pulseCount, 2);
    // The second pulse is full at 1.5 s and the end is due at 2.25 s, so running on to 3.25 s
    // covers both.
    run(2.0, 0.25);
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_FALSE(spiral->isInvoking());
}

TEST_F(SpiralAnimationTest, TheEndIsForGoodEvenWithAReappearanceStillPending) {
    spiral->totalPulses = 1;
    spiral->timeBetween = 1.0f;
    spiral->expandSpeed = 2.0f;
    spiral->maxScale = 1.5f;
    ring->setActive(true);
    run(1.0, 0.25); // the pulse reaches 1.5 at 1.0 s: hidden, reappearance due at 1.5 s
    EXPECT_FALSE(ring->activeSelf());
    // Runs past 1.5 s, where the pending reappearance would show the ring again if the end did not
    // overrule it.
    run(2.0, 0.25); // the end comes at 1.25 s
    EXPECT_FALSE(ring->activeSelf());
}

TEST_F(SpiralAnimationTest, NoPulsesHidesTheObjectOnItsFirstFrame) {
    spiral->totalPulses = 0;
    ring->setActive(true);
    engine.frame(test::kFrame);
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_EQ(ring->localScale(), (platform::Vec3{3, 3, 3}));
}

} // namespace fw
