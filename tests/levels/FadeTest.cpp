/*
 * Shows an overlay and follows the game clock to see when it hides itself. Each activation
 * schedules its own hide four seconds on, and switching the overlay off does not cancel one
 * already scheduled, so several can be pending at once.
 */
#include "levels/Fade.h"
#include "support/PresentationScene.h"

namespace fw {

class FadeTest : public test::PresentationScene {
protected:
    platform::SceneObject* overlay = nullptr;
    void SetUp() override {
        overlay = &hidden("Fade");
        overlay->addComponent<Fade>();
    }
};

TEST_F(FadeTest, HidesItselfFourSecondsAfterBeingShown) {
    overlay->setActive(true);
    run(3.99);
    EXPECT_TRUE(overlay->activeSelf());
    run(0.02);
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(FadeTest, ASelfHideOfAnEarlierShowingStillComesAtItsTime) {
    overlay->setActive(true); // 0 s: hide due at 4 s
    run(3.0);
    overlay->setActive(false);
    overlay->setActive(true); // 3 s: hide due at 7 s
    run(1.01);
    EXPECT_FALSE(overlay->activeSelf()) << "hidden at 4 s, 1 s into its second showing";
    run(0.99);
    overlay->setActive(true); // 5 s: hide due at 9 s
    // The runs add up to 6.99 s here and to 7.01 s after the next one, just before and just after
    // the hide that is due.
    run(1.99);
    EXPECT_TRUE(overlay->activeSelf());
    run(0.02);
    EXPECT_FALSE(overlay->activeSelf()) << "the 3 s showing's call hides it at 7 s";
}

TEST_F(FadeTest, TheSelfHideWaitsWhilePaused) {
    overlay->setActive(true);
    engine.time().setTimeScale(0.0);
    run(10.0);
    EXPECT_TRUE(overlay->activeSelf());
}

} // namespace fw
