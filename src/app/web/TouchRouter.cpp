/*
 * Sorts fingers into drive holds and one pointer, and passes both to the front end as key and
 * pointer events. The role is fixed when a finger lands: it is kept either in m_drives or as
 * m_pointer, never both, and later moves and lifts are looked up by its id. Fingers found in
 * neither are ignored.
 */
#include "app/web/TouchRouter.h"

namespace fw::web {

namespace {

// A drive input held as the front end's keys hold it: the same input whichever way it is held.
window::Key keyOf(window::DriveKey drive) {
    switch (drive) {
    case window::DriveKey::Gas:
        return window::Key::Up;
    case window::DriveKey::Reverse:
        return window::Key::Down;
    case window::DriveKey::Left:
        return window::Key::Left;
    case window::DriveKey::Right:
        return window::Key::Right;
    case window::DriveKey::Brake:
    case window::DriveKey::Count:
        break;
    }
    return window::Key::Brake;
}

} // namespace

const window::DrawnButton* TouchRouter::driveButtonAt(float x, float y) const {
    const std::vector<window::DrawnButton>& buttons = m_frontEnd.buttons();
    // Drawn last lies on top.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if (it->rect.contains(x, y)) {
            // A button of another kind on top hides the pedal beneath it, so the search ends at
            // the first hit.
            return it->kind == window::DrawnButton::Kind::Drive ? &*it : nullptr;
        }
    }
    return nullptr;
}

void TouchRouter::hold(window::DriveKey drive, bool held) {
    m_frontEnd.key(keyOf(drive), held);
}

void TouchRouter::down(long finger, float x, float y) {
    // A repeated landing of a known finger would otherwise press twice or give it a second role.
    if (m_pointer == finger || m_drives.contains(finger)) {
        return;
    }
    // Pedals are tried first, so a finger on one leaves the pointer free for another finger.
    if (const window::DrawnButton* button = driveButtonAt(x, y)) {
        m_drives[finger] = {button->drive};
        hold(button->drive, true);
        return;
    }
    if (!m_pointer) {
        m_pointer = finger;
        m_frontEnd.pointerDown(x, y);
    }
}

void TouchRouter::moved(long finger, float x, float y) {
    if (m_pointer == finger) {
        m_frontEnd.pointerMoved(x, y);
        return;
    }
    auto it = m_drives.find(finger);
    if (it == m_drives.end()) {
        return;
    }
    // Sliding off a pedal lets go of it; sliding back on holds it again.
    const window::DrawnButton* under = driveButtonAt(x, y);
    const bool on = under && under->drive == it->second.drive;
    // Only a change is sent on, so moving about on the pedal does not repeat the key press.
    if (on != it->second.on) {
        it->second.on = on;
        hold(it->second.drive, on);
    }
}

void TouchRouter::up(long finger, float x, float y) {
    if (m_pointer == finger) {
        m_pointer.reset();
        m_frontEnd.pointerUp(x, y);
        return;
    }
    auto it = m_drives.find(finger);
    if (it == m_drives.end()) {
        return;
    }
    // Copied because erasing the entry ends the iterator. The entry must go before the search
    // below, or the finger would find itself.
    const HeldDrive held = it->second;
    m_drives.erase(it);
    // Another finger may still hold the same input.
    for (const auto& [other, drive] : m_drives) {
        if (drive.drive == held.drive && drive.on) {
            return;
        }
    }
    // A finger that had slid off has already let go of the key.
    if (held.on) {
        hold(held.drive, false);
    }
}

void TouchRouter::cancelAll() {
    if (m_pointer) {
        m_pointer.reset();
        // The finger's last place is not known here, so the release is given at a point outside
        // the drawing.
        m_frontEnd.pointerUp(-1.0f, -1.0f);
    }
    for (const auto& [finger, held] : m_drives) {
        if (held.on) {
            hold(held.drive, false);
        }
    }
    m_drives.clear();
}

} // namespace fw::web
