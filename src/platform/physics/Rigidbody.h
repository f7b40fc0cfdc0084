#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace fw::platform {

// A body the physics step moves. A kinematic body is moved only by scripts;
// a dynamic one moves by its velocity every physics step. Colliders on the
// body's object and its children move with it and take part in trigger contacts.
class Rigidbody : public Behaviour {
public:
    Rigidbody() : Behaviour("Rigidbody") {}

    bool isKinematic = false;
    Vec3 velocity;
    float angularVelocityY = 0.0f; // degrees per second about the world up axis

    void onEnable() override;
    void onDisable() override;

    // Physics use: advance by one step of `dt` seconds.
    void integrate(float dt);
};

} // namespace fw::platform
