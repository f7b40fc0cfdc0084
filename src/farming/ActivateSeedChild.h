#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Shows the plant of each seed spot the vehicle touches; in the spraying
// level, once spraying has started, the plant is shown grown.
class ActivateSeedChild : public Behaviour {
public:
    ActivateSeedChild() : Behaviour("ActivateSeedChild") {}

    void onTriggerEnter(Collider& other) override;
};

} // namespace fw
