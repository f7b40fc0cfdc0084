#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace fw {

// A ring that pulses: grows from nothing, hides, shows again, a set number of
// times, then hides for good.
class SpiralAnimation : public platform::Behaviour {
public:
    SpiralAnimation();

    int totalPulses = 5;
    float timeBetween = 0.5f; // seconds
    float expandSpeed = 2.0f; // scale units per second
    float maxScale = 2.0f;

    int pulseCount = 0;
    bool isExpanding = false;

    void start() override;
    void update() override;

    void StartExpand();
    void ReactivateCircle();

private:
    platform::Vec3 m_startScale = platform::Vec3::one();
};

} // namespace fw
