#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform
class Timer;

// Level 10's market hours. The countdown on the HUD stops once the wheat is
// delivered (`delivered`, the unloading's end scene, is on screen); should it
// run out first, CloseMarket (bound to the countdown's end) takes the wheel
// away and shows `closedPanel`, whose buttons play the level again or leave.
class MarketDeadline : public platform::Behaviour {
public:
    MarketDeadline();

    Timer* countdown = nullptr;
    platform::SceneObject* delivered = nullptr;
    platform::SceneObject* closedPanel = nullptr;
    platform::SceneObject* hud = nullptr;
    std::vector<platform::SceneObject*> vehicles;

    void update() override;
    void CloseMarket();
};

} // namespace fw
