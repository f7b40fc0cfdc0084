#pragma once

#include "platform/vehicle/MobileInput.h"

namespace fw {
namespace platform {
class VehicleController;
} // namespace platform
} // namespace fw

namespace fw::terminal {

enum class DriveKey { Up, Down, Left, Right, Brake };

// Turns key presses into the driven vehicle's inputs, the way each steering
// method works on a phone:
// - touch buttons: a key drives while held; a terminal only reports presses, so
//   a key counts as held for a moment after each press (long enough to bridge
//   the keyboard's repeat delay, short once it repeats);
// - steering wheel: left and right turn the wheel a step while held, and let
//   go it springs back to centre; up and down are pedals, held like touch buttons;
// - tilt: every key tilts the device a step, and it stays tilted.
// The brake (space) is held in every method; in tilt it also levels the device.
class DriveControls {
public:
    static constexpr float kFirstHoldSeconds = 0.55f;
    static constexpr float kRepeatHoldSeconds = 0.15f;
    static constexpr float kStep = 0.25f;
    static constexpr double kWheelReturnPerSecond = 2.0; // from full lock to centre in half a second

    void press(DriveKey key, platform::MobileInputMode mode);
    // Advance the clock and write the inputs to the vehicle (none: just the clock).
    void apply(double dtSeconds, platform::MobileInputMode mode, platform::VehicleController* vehicle);
    void reset();

    float throttle() const { return m_throttle; }
    float steer() const { return m_steer; }
    float brake() const { return m_brake; }

private:
    struct Hold {
        double sincePress = 1e9;
        bool repeating = false;
        void press();
        bool held() const;
    };
    Hold& hold(DriveKey key) { return m_holds[static_cast<int>(key)]; }

    Hold m_holds[5];
    float m_wheel = 0.0f;       // steering wheel position, -1..1
    float m_tiltForward = 0.0f; // tilt, -1..1
    float m_tiltSide = 0.0f;
    float m_throttle = 0.0f;
    float m_steer = 0.0f;
    float m_brake = 0.0f;
};

} // namespace fw::terminal
