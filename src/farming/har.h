#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// On the harvester's cutter: cuts the plant of each seed spot it touches.
class har : public Behaviour {
public:
    har() : Behaviour("har") {}

    void onTriggerEnter(Collider& other) override;
};

} // namespace fw
