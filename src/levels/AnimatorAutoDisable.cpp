/*
 * Keeps the animator found in awake() and switches it on in onEnable() and off in
 * DisableAnimator(). An object without an animator is left alone.
 */
#include "levels/AnimatorAutoDisable.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/Render.h"

namespace fw {

AnimatorAutoDisable::AnimatorAutoDisable() : platform::Behaviour("AnimatorAutoDisable") {
    // Registered by name so that the scene can call it.
    operation("DisableAnimator", &AnimatorAutoDisable::DisableAnimator);
}

void AnimatorAutoDisable::awake() {
    animator = object().getComponent<platform::Animator>();
}

void AnimatorAutoDisable::onEnable() {
    if (animator) {
        animator->setEnabled(true);
    }
}

void AnimatorAutoDisable::DisableAnimator() {
    if (animator) {
        animator->setEnabled(false);
    }
}

} // namespace fw
