#pragma once

#include "app/view/Dialogs.h"
#include "app/view/PlayerCommands.h"
#include "app/window/DriveInput.h"
#include "app/window/WindowScreen.h"

#include <string>

namespace fw::platform {
class Engine;
}

namespace fw::window {

// A key the window front end understands, decoded from the platform's events.
enum class Key { Up, Down, Left, Right, Brake, Back, Pause, Horn, Quit, Enter, Yes, No, CloseAd };

// The keyboard and the mouse of a window player, as the player's commands and
// the driven vehicle's inputs. The mouse presses what the last frame drew
// where it points; a click is a press and a release on the same button.
class WindowInput {
public:
    WindowInput(platform::Engine& engine, view::Dialogs& dialogs, view::PlayerCommands& commands,
                DriveInput& drive, WindowScreen& screen);

    void key(Key key, bool down);
    void pointerMoved(float x, float y);
    void pointerDown(float x, float y);
    void pointerUp(float x, float y);

    int taps() const { return m_taps; } // buttons pressed so far, for the tap sound

private:
    void driveKey(Key key, bool down);
    void press(const DrawnButton& button);
    void setHorn(bool down);
    void wheelDrag(float x, float y);
    void sliderDrag(float x);
    const DrawnButton* buttonAt(float x, float y) const;

    platform::Engine& m_engine;
    view::Dialogs& m_dialogs;
    view::PlayerCommands& m_commands;
    DriveInput& m_drive;
    WindowScreen& m_screen;
    int m_taps = 0;
    int m_pressedButton = -1; // index into the drawn buttons of the one under a held mouse
    bool m_wheelDragged = false;
    std::string m_draggedSlider; // the label of the slider under a held mouse: found again each frame
};

} // namespace fw::window
