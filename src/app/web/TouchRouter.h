#pragma once

#include "app/window/WindowFrontEnd.h"

#include <map>
#include <optional>

namespace fw::web {

// Fingers on the page, each by its own id, as the front end hears them: a finger
// that lands on a touch pedal or touch button holds that drive input for as long
// as it stays on it; the first other finger is the front end's pointer (it drags
// the wheel or a slider, holds the horn, presses a button), so one thumb turns the
// wheel while the other holds the gas. A third finger that lands on neither does nothing.
class TouchRouter {
public:
    explicit TouchRouter(window::WindowFrontEnd& frontEnd) : m_frontEnd(frontEnd) {}

    // Positions in drawing pixels.
    void down(long finger, float x, float y);
    void moved(long finger, float x, float y);
    void up(long finger, float x, float y);
    // Every finger lifted at once (the page lost the touch, or went to the background).
    void cancelAll();

    std::optional<long> pointerFinger() const { return m_pointer; }
    int heldDrives() const { return static_cast<int>(m_drives.size()); }

private:
    struct HeldDrive {
        window::DriveKey drive;
        bool on = true; // the finger is still on its button
    };
    const window::DrawnButton* driveButtonAt(float x, float y) const;
    void hold(window::DriveKey drive, bool held);

    window::WindowFrontEnd& m_frontEnd;
    std::optional<long> m_pointer;
    std::map<long, HeldDrive> m_drives;
};

} // namespace fw::web
