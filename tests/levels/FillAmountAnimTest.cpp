/*
 * Runs a fill animation on an image that starts empty and reads the fill after set stretches of
 * game time. Filling needs the coolingDown flag and an image, and goes at 0.1 / waitTime per
 * second until the image is full.
 */
#include "levels/FillAmountAnim.h"
#include "platform/ui/Widgets.h"
#include "support/PresentationScene.h"

namespace fw {

class FillAmountAnimTest : public test::PresentationScene {
protected:
    platform::Image* image = nullptr;
    FillAmountAnim* anim = nullptr;
    void SetUp() override {
        platform::SceneObject& o = scene().createObject("Cooldown");
        image = &o.addComponent<platform::Image>();
        image->setFillAmount(0.0f);
        anim = &o.addComponent<FillAmountAnim>();
        anim->cooldown = image;
    }
};

TEST_F(FillAmountAnimTest, FillsATenthOfTheImagePerWaitTimeWhileCoolingDownAndStopsFull) {
    anim->waitTime = 2.0f;
    run(5.0);
    EXPECT_EQ(image->fillAmount(), 0.0f) << "not cooling down";
    anim->coolingDown = true;
    run(2.0);
    EXPECT_NEAR(image->fillAmount(), 0.1f, 1e-4f);
    // With a wait of 2 s the rate is 0.05 per second: 2 s give 0.1 and 20 s give 1. Many small
    // float steps add up inexactly, hence the tolerance until the fill is capped at 1.
    run(18.0);
    EXPECT_NEAR(image->fillAmount(), 1.0f, 1e-3f) << "full after 10 x waitTime";
    run(5.0);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(FillAmountAnimTest, StandsStillWhilePausedAndAZeroWaitFillsAtOnce) {
    anim->coolingDown = true;
    anim->waitTime = 0.0f;
    engine.time().setTimeScale(0.0);
    // Elapsed time and wait are both zero here, and dividing one by the other would not give a
    // number; the fill has to stay at 0.
    run(1.0);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    engine.time().setTimeScale(1.0);
    engine.frame(test::kFrame);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(FillAmountAnimTest, WithoutAnImageNothingHappens) {
    anim->cooldown = nullptr;
    anim->coolingDown = true;
    run(1.0);
    EXPECT_EQ(image->fillAmount(), 0.0f);
}

} // namespace fw
