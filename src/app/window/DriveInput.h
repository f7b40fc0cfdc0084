#pragma once

#include "app/view/Steering.h"
#include "platform/vehicle/MobileInput.h"

#include <algorithm>
#include <array>

namespace fw::platform {
class VehicleController;
}

namespace fw::window {

// In the order of view::DriveButton, which it names for the window.
enum class DriveKey { Gas, Reverse, Left, Right, Brake, Count };

// The driven vehicle's inputs from what the player holds, by the steering
// method chosen, as on a phone:
// - touch buttons: left, right, gas and brake on screen, held with the mouse;
// - steering wheel: an on-screen wheel turned by dragging, which springs back
//   when let go; gas and brake are pedals;
// - tilt: the device leans while a key is held and levels out when let go;
//   a face with a lean sensor sets the lean it senses, which the tilt follows.
// The keyboard works in every method (arrows or WASD, space brakes): a held
// key steers and drives directly.
class DriveInput {
public:
    void setKey(DriveKey key, bool held) { m_keys[static_cast<size_t>(key)] = held; }
    void setTouch(DriveKey key, bool held) { m_steering.holdButton(button(key), held); }
    // The on-screen wheel's turn, -1..1, while it is dragged; released, it returns.
    void holdWheel(float turn) { m_steering.holdWheel(turn); }
    void releaseWheel() { m_steering.releaseWheel(); }
    // The device's sideways lean as a sensor measures it, -1..1; a held key overrides it.
    void senseTilt(float side) { m_sensedTilt = std::clamp(side, -1.0f, 1.0f); }
    void releaseAll();

    void apply(double dtSeconds, platform::MobileInputMode mode, platform::VehicleController* vehicle);

    float wheel() const { return m_steering.wheel(); }
    bool wheelHeld() const { return m_steering.wheelHeld(); }
    float tilt() const { return m_steering.tiltSide(); }
    float throttle() const { return m_throttle; }
    float steer() const { return m_steer; }
    bool held(DriveKey key) const {
        return m_keys[static_cast<size_t>(key)] || m_steering.buttonHeld(button(key));
    }

private:
    static view::DriveButton button(DriveKey key) { return static_cast<view::DriveButton>(key); }

    std::array<bool, static_cast<size_t>(DriveKey::Count)> m_keys{};
    view::Steering m_steering; // what the mouse holds, as a finger would
    float m_sensedTilt = 0.0f; // level until a sensor says otherwise
    float m_throttle = 0.0f;
    float m_steer = 0.0f;
};

} // namespace fw::window
