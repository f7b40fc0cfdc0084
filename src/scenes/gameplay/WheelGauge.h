#pragma once

#include "platform/engine/Behaviour.h"

#include <string>
#include <vector>

namespace fw {

namespace platform {
class SceneObject;
class Text;
} // namespace platform

// On the HUD's steering wheel: turns with the front wheels of whichever of the
// player's vehicles is on screen, and says how far they are turned, so every
// front end shows the wheel's angle.
class WheelGauge : public platform::Behaviour {
public:
    WheelGauge() : platform::Behaviour("WheelGauge") {}

    // A steering wheel turns this far either way to full lock.
    static constexpr float kLockDegrees = 450.0f;

    std::vector<platform::SceneObject*> vehicles;
    platform::Text* readout = nullptr;

    // "Wheel: centre", "Wheel: 225 deg left" for a wheel turned halfway to the left.
    static std::string describe(float steerAngle);

    void lateUpdate() override;
};

} // namespace fw
