#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// A trigger that levels the tractor's roll to its own, keeping heading and pitch.
class Target : public platform::Behaviour {
public:
    Target() : platform::Behaviour("Target") {}

    void onTriggerEnter(platform::Collider& other) override;
};

} // namespace fw
