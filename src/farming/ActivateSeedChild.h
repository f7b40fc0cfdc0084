#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Shows the plant of each seed spot the vehicle touches; in the spraying
// level, once spraying has started, the plant is shown grown.
class ActivateSeedChild : public platform::Behaviour {
public:
    ActivateSeedChild() : platform::Behaviour("ActivateSeedChild") {}

    void onTriggerEnter(platform::Collider& other) override;
};

} // namespace fw
