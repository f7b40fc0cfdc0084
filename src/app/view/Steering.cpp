/*
 * Keeps wheel and tilt within -1..1 and, as advance is called with the time passed, eases a
 * released wheel back to centre.
 */
#include "app/view/Steering.h"

#include "platform/engine/Math.h"

#include <algorithm>

namespace fw::view {

void Steering::holdWheel(float turn) {
    m_wheelHeld = true;
    m_wheel = std::clamp(turn, -1.0f, 1.0f);
}

void Steering::tilt(float side) {
    m_tilt = std::clamp(side, -1.0f, 1.0f);
}

void Steering::releaseAll() {
    m_buttons = {};
    m_wheelHeld = false;
}

void Steering::advance(float dtSeconds) {
    if (!m_wheelHeld) {
        // A full turn takes 1 / 2.5 = 0.4 s to centre.
        m_wheel = platform::moveTowards(m_wheel, 0.0f, kWheelReturnPerSecond * dtSeconds);
    }
}

} // namespace fw::view
