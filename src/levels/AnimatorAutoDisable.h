#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class Animator;
} // namespace platform

// Switches its object's animator on each time the object is shown; the scene
// switches it off again with DisableAnimator.
class AnimatorAutoDisable : public platform::Behaviour {
public:
    AnimatorAutoDisable();

    platform::Animator* animator = nullptr; // found when created

    void awake() override;
    void onEnable() override;

    void DisableAnimator();
};

} // namespace fw
