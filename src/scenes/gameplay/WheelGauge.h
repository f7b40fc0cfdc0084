#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/vehicle/MobileInput.h"

#include <string>
#include <vector>

namespace fw {

namespace platform {
class SceneObject;
class Text;
} // namespace platform

// On the HUD's steering wheel: turns with the front wheels of whichever of the
// player's vehicles is on screen, and says how far they are turned in the words
// of the steering method in use (the wheel's angle, the buttons' side, the
// phone's tilt), so every front end shows it.
class WheelGauge : public platform::Behaviour {
public:
    WheelGauge() : platform::Behaviour("WheelGauge") {}

    // A steering wheel turns this far either way to full lock; a phone tilts this far.
    static constexpr float kLockDegrees = 450.0f;
    static constexpr float kTiltDegrees = 30.0f;

    std::vector<platform::SceneObject*> vehicles;
    platform::Text* readout = nullptr;

    // Halfway to the left: "Wheel: 225 deg left", "Steering: 50% left", "Tilt: 15 deg left";
    // straight ahead: "Wheel: centre", "Steering: straight", "Tilt: level".
    static std::string describe(float steerAngle,
                                platform::MobileInputMode mode = platform::MobileInputMode::SteeringWheel);

    void lateUpdate() override;

private:
    // What the words say: the amount as shown, and the side.
    struct Reading {
        platform::MobileInputMode mode;
        long amount;
        bool left;
        friend bool operator==(const Reading&, const Reading&) = default;
    };
    static Reading read(float steerAngle, platform::MobileInputMode mode);
    static std::string say(const Reading& reading);

    // The last turn and reading worked out: while the wheels keep their angle
    // (most frames) the rotation is not worked out again, nor the words while
    // they would read the same.
    bool m_turned = false;
    float m_turnedAngle = 0;
    platform::Quat m_turnedTo;
    Reading m_reading{platform::MobileInputMode::SteeringWheel, 0, false};
    std::string m_described; // empty until the first reading
};

} // namespace fw
