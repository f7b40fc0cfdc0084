#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Start-up quality: 60 frames per second and the cheap rendering settings.
class FPSLimiter : public platform::Behaviour {
public:
    FPSLimiter() : platform::Behaviour("FPSLimiter") {}
    void start() override;
};

} // namespace fw
