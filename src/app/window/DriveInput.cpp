/*
 * Turns held keys, touch buttons, the wheel and the sensed lean into throttle, steer and brake
 * values on each apply call. The steering state advances first, then the mode picks where the
 * steer comes from. Throttle and steer are stored for the getters even when there is no vehicle to
 * receive them.
 */
#include "app/window/DriveInput.h"

#include "platform/engine/Math.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>

namespace fw::window {

namespace {
// A lean from level to full takes half a second at this rate.
constexpr float kTiltPerSecond = 2.0f;
} // namespace

void DriveInput::releaseAll() {
    m_keys = {};
    m_steering.releaseAll();
}

void DriveInput::apply(double dtSeconds, platform::MobileInputMode mode,
                       platform::VehicleController* vehicle) {
    const float dt = static_cast<float>(dtSeconds);
    // Left and right held together give 0, which the wheel and tilt cases treat as no key held.
    const float keySteer = static_cast<float>(m_keys[static_cast<size_t>(DriveKey::Right)]) -
                           static_cast<float>(m_keys[static_cast<size_t>(DriveKey::Left)]);
    m_steering.advance(dt);
    switch (mode) {
    case platform::MobileInputMode::TouchScreen:
        m_steer = static_cast<float>(held(DriveKey::Right)) - static_cast<float>(held(DriveKey::Left));
        break;
    case platform::MobileInputMode::SteeringWheel:
        m_steer = keySteer != 0.0f ? keySteer : m_steering.wheel();
        break;
    case platform::MobileInputMode::Gyro:
        // A held key leans the device, which levels out when let go (to the sensed lean, if any).
        m_steering.tilt(platform::moveTowards(m_steering.tiltSide(), keySteer != 0.0f ? keySteer : m_sensedTilt,
                                              kTiltPerSecond * dt));
        m_steer = m_steering.tiltSide();
        break;
    }
    m_throttle = static_cast<float>(held(DriveKey::Gas)) - static_cast<float>(held(DriveKey::Reverse));
    if (!vehicle) {
        return;
    }
    vehicle->throttleInput = m_throttle;
    vehicle->steerInput = std::clamp(m_steer, -1.0f, 1.0f);
    vehicle->brakeInput = held(DriveKey::Brake) ? 1.0f : 0.0f;
}

} // namespace fw::window
