#pragma once

#include "platform/engine/Behaviour.h"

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
    // The image's fill when there is one; kept here too, so a splash without one still reaches the menu.
    double m_fill = 0.0;
    bool m_loadRequested = false;
};

} // namespace fw
