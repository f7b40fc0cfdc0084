#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class Slider;
} // namespace platform

// Counts the vehicle's contacts with seed spots and shows the count on the
// seed and spray sliders. Every contact counts, a spot met again included.
class TractorSeedCollector : public platform::Behaviour {
public:
    TractorSeedCollector() : platform::Behaviour("TractorSeedCollector") {}

    platform::Slider* seedSlider = nullptr;
    platform::Slider* spraySlider = nullptr;
    int seedCount = 0;
    int maxSeed = 1400;

    void onTriggerEnter(platform::Collider& other) override;
};

} // namespace fw
