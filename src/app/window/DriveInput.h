#pragma once

#include "platform/vehicle/MobileInput.h"

#include <array>

namespace fw::platform {
class VehicleController;
}

namespace fw::window {

enum class DriveKey { Gas, Reverse, Left, Right, Brake, Count };

// The driven vehicle's inputs from what the player holds, by the steering
// method chosen, as on a phone:
// - touch buttons: left, right, gas and brake on screen, held with the mouse;
// - steering wheel: an on-screen wheel turned by dragging, which springs back
//   when let go; gas and brake are pedals;
// - tilt: the device leans while a key is held and levels out when let go.
// The keyboard works in every method (arrows or WASD, space brakes): a held
// key steers and drives directly.
class DriveInput {
public:
    void setKey(DriveKey key, bool held) { m_keys[static_cast<size_t>(key)] = held; }
    void setTouch(DriveKey key, bool held) { m_touch[static_cast<size_t>(key)] = held; }
    // The on-screen wheel's turn, -1..1, while it is dragged; released, it returns.
    void holdWheel(float turn);
    void releaseWheel() { m_wheelHeld = false; }
    void releaseAll();

    void apply(double dtSeconds, platform::MobileInputMode mode, platform::VehicleController* vehicle);

    float wheel() const { return m_wheel; }
    float tilt() const { return m_tilt; }
    float throttle() const { return m_throttle; }
    float steer() const { return m_steer; }
    bool held(DriveKey key) const {
        return m_keys[static_cast<size_t>(key)] || m_touch[static_cast<size_t>(key)];
    }

private:
    std::array<bool, static_cast<size_t>(DriveKey::Count)> m_keys{};
    std::array<bool, static_cast<size_t>(DriveKey::Count)> m_touch{};
    bool m_wheelHeld = false;
    float m_wheel = 0.0f;
    float m_tilt = 0.0f;
    float m_throttle = 0.0f;
    float m_steer = 0.0f;
};

} // namespace fw::window
