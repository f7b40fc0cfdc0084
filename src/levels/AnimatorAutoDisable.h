#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class Animator;

// Switches its object's animator on each time the object is shown; the scene
// switches it off again with DisableAnimator.
class AnimatorAutoDisable : public Behaviour {
public:
    AnimatorAutoDisable();

    Animator* animator = nullptr; // found when created

    void awake() override;
    void onEnable() override;

    void DisableAnimator();
};

} // namespace fw
