#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// An overlay that hides itself 4 s after each time it is shown. Hiding cancels
// nothing, so a self-hide of an earlier showing still comes at its time.
class Fade : public platform::Behaviour {
public:
    Fade();

    void onEnable() override;
    void delay();
};

} // namespace fw
