#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// A trigger that levels the tractor's roll to its own, keeping heading and pitch.
class Target : public Behaviour {
public:
    Target() : Behaviour("Target") {}

    void onTriggerEnter(Collider& other) override;
};

} // namespace fw
