/*
 * Turns key and pointer events into vehicle inputs, dialog answers and presses of on-screen
 * buttons. Pointer events are tested against the button list in the shared WindowScreen, which is
 * in window pixels and rebuilt by each composed frame. Drive buttons, the horn, the wheel and
 * sliders act as soon as the pointer goes down, while choice buttons wait for its release. Between
 * those two events the pressed button is remembered as an index, and a dragged slider by its
 * label.
 */
#include "app/window/WindowInput.h"

#include "platform/device/Device.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace fw::window {

// Only references are kept, so everything passed in must outlive this object.
WindowInput::WindowInput(platform::Engine& engine, view::Dialogs& dialogs, view::PlayerCommands& commands,
                         DriveInput& drive, WindowScreen& screen)
    : m_engine(engine), m_dialogs(dialogs), m_commands(commands), m_drive(drive), m_screen(screen) {}

// Carries out a choice button. An index of -1 or one past the current choices is ignored and
// counts no tap.
void WindowInput::press(const DrawnButton& button) {
    if (button.kind != DrawnButton::Kind::Choice || button.choice < 0 ||
        button.choice >= static_cast<int>(m_screen.choices.size())) {
        return;
    }
    // Copy first: a press may change the screen the list was read from.
    view::Choice choice = m_screen.choices[static_cast<size_t>(button.choice)];
    // Counted before the confirmation check, so a press that only opens a question also taps.
    ++m_taps;
    if (!choice.confirm.empty()) {
        m_dialogs.askToConfirm(std::move(choice)); // spending coins is asked first
        return;
    }
    if (choice.press) {
        choice.press();
    }
}

void WindowInput::setHorn(bool down) {
    down ? m_commands.pressHorn() : m_commands.releaseHorn();
}

// The keys held down: the pedals, the steering and the horn.
void WindowInput::driveKey(Key key, bool down) {
    switch (key) {
    case Key::Up:
        return m_drive.setKey(DriveKey::Gas, down);
    case Key::Down:
        return m_drive.setKey(DriveKey::Reverse, down);
    case Key::Left:
        return m_drive.setKey(DriveKey::Left, down);
    case Key::Right:
        return m_drive.setKey(DriveKey::Right, down);
    case Key::Brake:
        return m_drive.setKey(DriveKey::Brake, down);
    case Key::Horn:
        return setHorn(down);
    default:
        return;
    }
}

void WindowInput::key(Key key, bool down) {
    using Overlay = view::Dialogs::Overlay;
    Overlay shown = m_dialogs.overlay();
    // Driving keys leave here before the check for `down` below, because their release must get
    // through too; otherwise a pedal or the horn would stay on. The remaining keys act on the
    // press alone.
    if (key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right || key == Key::Brake ||
        key == Key::Horn) {
        return driveKey(key, down);
    }
    if (!down) {
        return;
    }
    switch (key) {
    case Key::Back:
        if (shown == Overlay::Quit) {
            m_commands.keepPlaying();
        } else {
            if (auto* device = m_engine.findSystem<platform::Device>()) {
                device->pressBackKey();
            }
        }
        break;
    case Key::Pause:
        // The tap is counted only when the command reports that it did something.
        if (m_commands.pauseOrResume()) {
            ++m_taps;
        }
        break;
    case Key::Quit:
        m_commands.askToQuit();
        break;
    case Key::Yes:
    case Key::No:
        // Every question's buttons come yes first, no second: y and n answer each.
        if (shown == Overlay::Quit || shown == Overlay::Confirm || shown == Overlay::Consent) {
            const size_t answer = key == Key::Yes ? 0 : 1;
            if (answer < m_screen.choices.size() && m_screen.choices[answer].press) {
                // The choice is copied before it runs, since running it may replace the list it
                // came from.
                view::Choice chosen = m_screen.choices[answer];
                chosen.press();
            }
        }
        break;
    case Key::CloseAd:
        m_commands.closeAd();
        break;
    case Key::Enter:
        // The only button on screen, if there is just one.
        if (m_screen.choices.size() == 1) {
            DrawnButton only;
            only.choice = 0;
            press(only);
        }
        break;
    default:
        break;
    }
}

// The pointer returned leads into the screen's button list, so it is good only until that list
// next changes.
const DrawnButton* WindowInput::buttonAt(float x, float y) const {
    // Drawn last lies on top.
    for (auto it = m_screen.buttons.rbegin(); it != m_screen.buttons.rend(); ++it) {
        if (it->rect.contains(x, y)) {
            return &*it;
        }
    }
    return nullptr;
}

// The pointer is in window pixels but the wheel's area in layout units, hence the scale. With an
// area 190 wide from x 24 and a scale of 1.5, the centre is at 178.5 and half the width is 142.5,
// so a pointer at 249.75 gives 0.5. The result is not clamped here.
void WindowInput::wheelDrag(float x, float) {
    const float s = m_screen.scale;
    float half = m_screen.wheelArea.w * 0.5f * s;
    m_drive.holdWheel(half > 0 ? (x - m_screen.wheelArea.centreX() * s) / half : 0.0f);
}

void WindowInput::sliderDrag(float x) {
    for (const DrawnButton& b : m_screen.buttons) {
        if (b.kind != DrawnButton::Kind::Slider || b.label != m_draggedSlider || b.choice < 0 ||
            b.choice >= static_cast<int>(m_screen.choices.size())) {
            continue;
        }
        // A slider moves in tenths of its range: as many as lie between the knob and the mouse.
        const float t = std::clamp((x - b.trackX) / std::max(1.0f, b.trackWidth), 0.0f, 1.0f);
        // With the knob at 0.5 and the pointer at 0.73 of the track the difference is 2.3 tenths,
        // so it moves 2 steps; less than half a tenth moves nothing.
        const int steps = static_cast<int>(std::lround((t - b.fill) * 10.0f));
        if (steps != 0) {
            m_screen.choices[static_cast<size_t>(b.choice)].adjust(steps);
        }
        return;
    }
}

void WindowInput::pointerMoved(float x, float y) {
    m_screen.pointerX = x;
    m_screen.pointerY = y;
    if (m_wheelDragged) {
        wheelDrag(x, y);
    }
    if (!m_draggedSlider.empty()) {
        sliderDrag(x);
    }
    // Sliding off a held pedal or steering button releases it, and sliding back on presses it
    // again. The index is checked because the list may have become shorter since the press.
    if (m_screen.pointerDown && m_pressedButton >= 0 &&
        m_pressedButton < static_cast<int>(m_screen.buttons.size())) {
        const DrawnButton& held = m_screen.buttons[static_cast<size_t>(m_pressedButton)];
        if (held.kind == DrawnButton::Kind::Drive) {
            m_drive.setTouch(held.drive, held.rect.contains(x, y));
        }
    }
}

void WindowInput::pointerDown(float x, float y) {
    m_screen.pointerX = x;
    m_screen.pointerY = y;
    m_screen.pointerDown = true;
    const DrawnButton* hit = buttonAt(x, y);
    // The list is contiguous, so the distance from its first element is the index; -1 means
    // nothing was hit.
    m_pressedButton = hit ? static_cast<int>(hit - m_screen.buttons.data()) : -1;
    if (!hit) {
        return;
    }
    if (hit->kind == DrawnButton::Kind::Drive) {
        m_drive.setTouch(hit->drive, true);
    } else if (hit->kind == DrawnButton::Kind::Wheel) {
        m_wheelDragged = true;
        wheelDrag(x, y);
    } else if (hit->kind == DrawnButton::Kind::Horn) {
        setHorn(true);
    } else if (hit->kind == DrawnButton::Kind::Slider) {
        m_draggedSlider = hit->label;
        sliderDrag(x);
    }
}

void WindowInput::pointerUp(float x, float y) {
    m_screen.pointerX = x;
    m_screen.pointerY = y;
    m_screen.pointerDown = false;
    // Drags end wherever the pointer is let go, even far from the wheel or slider.
    if (m_wheelDragged) {
        m_wheelDragged = false;
        m_drive.releaseWheel();
    }
    m_draggedSlider.clear();
    if (m_pressedButton >= 0 && m_pressedButton < static_cast<int>(m_screen.buttons.size())) {
        // A copy, so that the button stays valid if its press changes the list.
        DrawnButton held = m_screen.buttons[static_cast<size_t>(m_pressedButton)];
        if (held.kind == DrawnButton::Kind::Drive) {
            m_drive.setTouch(held.drive, false);
        } else if (held.kind == DrawnButton::Kind::Horn) {
            setHorn(false);
        } else if (held.kind == DrawnButton::Kind::Choice && held.rect.contains(x, y)) {
            // A click is a press and a release on the same button, as on a phone;
            // a locked one says so.
            if (held.locked) {
                m_screen.showNotice(held.label + " is locked");
            } else {
                press(held);
            }
        }
    }
    m_pressedButton = -1;
}

} // namespace fw::window
