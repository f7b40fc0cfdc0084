/*
 * Shows an object repeatedly to check that its animator is switched on at each activation and off
 * again when DisableAnimator is called by name. The second test makes the same call on an object
 * that has no animator.
 */
#include "levels/AnimatorAutoDisable.h"
#include "platform/render/Render.h"
#include "support/PresentationScene.h"

namespace fw {

class AnimatorAutoDisableTest : public test::PresentationScene {};

TEST_F(AnimatorAutoDisableTest, EachShowingSwitchesTheAnimatorOnUntilTheSceneSwitchesItOff) {
    platform::SceneObject& arrow = hidden("Arrow");
    auto& animator = arrow.addComponent<platform::Animator>();
    // Switched off before the first showing, so that finding it on afterwards proves the script
    // did it.
    animator.setEnabled(false);
    auto& auto_ = arrow.addComponent<AnimatorAutoDisable>();
    arrow.setActive(true);
    EXPECT_TRUE(animator.enabled());
    auto_.call("DisableAnimator");
    EXPECT_FALSE(animator.enabled());
    arrow.setActive(false);
    arrow.setActive(true);
    EXPECT_TRUE(animator.enabled());
}

TEST_F(AnimatorAutoDisableTest, WithoutAnAnimatorNothingHappens) {
    platform::SceneObject& bare = scene().createObject("Bare");
    auto& auto_ = bare.addComponent<AnimatorAutoDisable>();
    auto_.call("DisableAnimator");
    EXPECT_EQ(auto_.animator, nullptr);
}

} // namespace fw
