#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class Slider;

// Counts the vehicle's contacts with seed spots and shows the count on the
// seed and spray sliders. Every contact counts, a spot met again included.
class TractorSeedCollector : public Behaviour {
public:
    TractorSeedCollector() : Behaviour("TractorSeedCollector") {}

    Slider* seedSlider = nullptr;
    Slider* spraySlider = nullptr;
    int seedCount = 0;
    int maxSeed = 1400;

    void onTriggerEnter(Collider& other) override;
};

} // namespace fw
