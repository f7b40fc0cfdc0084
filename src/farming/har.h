#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// On the harvester's cutter: cuts the plant of each seed spot it touches.
class har : public platform::Behaviour {
public:
    har() : platform::Behaviour("har") {}

    void onTriggerEnter(platform::Collider& other) override;
};

} // namespace fw
