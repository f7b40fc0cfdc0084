#pragma once

#include <array>
#include <cstddef>

namespace fw::view {

// A phone's driving controls on screen, held by the player's fingers.
enum class DriveButton { Gas, Reverse, Left, Right, Brake, Count };

// What the fingers hold of the driving controls, the same for every face that
// has a pointer or a touch screen. Each control is held on its own, so several
// fingers drive at once: one turns the wheel while another holds the gas.
// - a touch button drives while held;
// - the on-screen wheel turns as far as it is dragged (-1..1) and, let go,
//   springs back to centre;
// - tilt is the device's sideways lean (-1..1), as the face measures it.
class Steering {
public:
    static constexpr float kWheelReturnPerSecond = 2.5f;

    void holdButton(DriveButton button, bool held) { m_buttons[static_cast<std::size_t>(button)] = held; }
    bool buttonHeld(DriveButton button) const { return m_buttons[static_cast<std::size_t>(button)]; }
    void holdWheel(float turn);
    void releaseWheel() { m_wheelHeld = false; }
    void tilt(float side);
    // Every finger lifted (a new vehicle starts with the controls let go); the device keeps its lean.
    void releaseAll();
    // The time passing: a wheel let go springs back.
    void advance(float dtSeconds);

    float wheel() const { return m_wheel; }
    bool wheelHeld() const { return m_wheelHeld; }
    float tiltSide() const { return m_tilt; }

private:
    std::array<bool, static_cast<std::size_t>(DriveButton::Count)> m_buttons{};
    bool m_wheelHeld = false;
    float m_wheel = 0.0f;
    float m_tilt = 0.0f;
};

} // namespace fw::view
