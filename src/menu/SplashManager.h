#pragma once

#include "platform/engine/Behaviour.h"

#include <cstdint>

namespace fw {

namespace platform {
class Image;
} // namespace platform

// The splash scene: fills a progress image and then loads the main menu.
class SplashManager : public platform::Behaviour {
public:
    SplashManager() : platform::Behaviour("SplashManager") {}

    platform::Image* cooldown = nullptr;
    bool coolingDown = false;
    float waitTime = 30.0f;

    void update() override;

    double progress() const { return m_fill; }

private:
    // The fill is elapsed time over 10 x waitTime, counted in whole
    // microseconds so the menu loads at 10 x waitTime at any frame rate; a sum
    // of rounded fractions would miss it by a frame.
    int64_t m_filledUs = 0;
    double m_fill = 0.0;
    bool m_loadRequested = false;
};

} // namespace fw
