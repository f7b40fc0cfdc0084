/*
 * Turns single key presses into throttle, steer and brake values that last over time. press() only
 * records: it restarts a key's hold, moves the tilt or wheel by a step, or both. apply() then ages
 * the holds, combines them with the stored positions as the steering mode asks and writes the
 * result to the vehicle, so a press takes effect at the next apply().
 */
#include "app/terminal/DriveControls.h"

#include "platform/vehicle/VehicleController.h"

#include <algorithm>

namespace fw::terminal {

void DriveControls::Hold::press() {
    // Has to be read before sincePress is reset. A press 0.5 s after the last one counts as a
    // repeat (0.5 < 0.55) and then holds for 0.15 s, while a press after a longer pause holds for
    // 0.55 s.
    repeating = sincePress < kFirstHoldSeconds;
    sincePress = 0.0;
}

bool DriveControls::Hold::held() const {
    return sincePress < (repeating ? kRepeatHoldSeconds : kFirstHoldSeconds);
}

void DriveControls::press(DriveKey key, platform::MobileInputMode mode) {
    auto step = [](float& value, float by) { value = std::clamp(value + by, -1.0f, 1.0f); };
    if (key == DriveKey::Brake) {
        hold(key).press();
        if (mode == platform::MobileInputMode::Gyro) {
            m_tiltForward = m_tiltSide = 0.0f;
        }
        return;
    }
    if (mode == platform::MobileInputMode::Gyro) {
        switch (key) {
        case DriveKey::Up:
            step(m_tiltForward, kStep);
            break;
        case DriveKey::Down:
            step(m_tiltForward, -kStep);
            break;
        case DriveKey::Left:
            step(m_tiltSide, -kStep);
            break;
        case DriveKey::Right:
            step(m_tiltSide, kStep);
            break;
        case DriveKey::Brake:
            break;
        }
        return;
    }
    if (mode == platform::MobileInputMode::SteeringWheel &&
        (key == DriveKey::Left || key == DriveKey::Right)) {
        step(m_wheel, key == DriveKey::Left ? -kStep : kStep);
        // The hold does not steer in this mode; it tells apply() not to centre the wheel yet.
        hold(key).press();
        return;
    }
    hold(key).press();
}

void DriveControls::apply(double dtSeconds, platform::MobileInputMode mode,
                          platform::VehicleController* vehicle) {
    for (Hold& h : m_holds) {
        h.sincePress += dtSeconds;
    }
    auto axis = [&](DriveKey minus, DriveKey plus) {
        // Opposite keys held together cancel out to 0.
        return (hold(plus).held() ? 1.0f : 0.0f) - (hold(minus).held() ? 1.0f : 0.0f);
    };
    m_brake = hold(DriveKey::Brake).held() ? 1.0f : 0.0f;
    switch (mode) {
    case platform::MobileInputMode::Gyro:
        m_throttle = m_tiltForward;
        m_steer = m_tiltSide;
        break;
    case platform::MobileInputMode::SteeringWheel:
        // Let go, the wheel springs back to centre, as an on-screen wheel does.
        if (!hold(DriveKey::Left).held() && !hold(DriveKey::Right).held()) {
            float back = static_cast<float>(kWheelReturnPerSecond * dtSeconds);
            // Moves towards 0 without crossing it: from 0.25 with a step of 0.1 s, back is 0.2 and
            // leaves 0.05, and the next such step ends at 0.
            m_wheel = m_wheel > 0 ? std::max(0.0f, m_wheel - back) : std::min(0.0f, m_wheel + back);
        }
        m_throttle = axis(DriveKey::Down, DriveKey::Up);
        m_steer = m_wheel;
        break;
    case platform::MobileInputMode::TouchScreen:
        m_throttle = axis(DriveKey::Down, DriveKey::Up);
        m_steer = axis(DriveKey::Left, DriveKey::Right);
        break;
    }
    if (vehicle) {
        vehicle->throttleInput = m_throttle;
        vehicle->steerInput = m_steer;
        vehicle->brakeInput = m_brake;
    }
}

void DriveControls::reset() {
    *this = DriveControls{};
}

} // namespace fw::terminal
