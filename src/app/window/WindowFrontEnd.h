#pragma once

#include "app/view/Dialogs.h"
#include "app/view/KeptReadings.h"
#include "app/view/PlayerCommands.h"
#include "app/view/UiModel.h"
#include "app/view/WorldModel.h"
#include "app/window/DrawListBuilder.h"
#include "app/window/DriveInput.h"
#include "app/window/UiPainter.h"
#include "app/window/WindowInput.h"
#include "app/window/WindowPanels.h"
#include "app/window/WindowScreen.h"

#include <string>
#include <vector>

namespace fw {
namespace platform {
class Engine;
} // namespace platform
namespace platform::ads {
class AdsNetwork;
}
} // namespace fw

namespace fw::window {

// The game as a window player sees and plays it, apart from the window itself:
// mouse and keys become the player's presses and inputs before a frame, and
// after it the scene becomes a draw list and an interface. The program (or a
// test) owns the engine, the network, the window and the renderer.
class WindowFrontEnd {
public:
    WindowFrontEnd(platform::Engine& engine, platform::ads::AdsNetwork* network, const FontAtlas& atlas);

    void key(Key key, bool down) { m_input.key(key, down); }
    void pointerMoved(float x, float y) { m_input.pointerMoved(x, y); }
    void pointerDown(float x, float y) { m_input.pointerDown(x, y); }
    void pointerUp(float x, float y) { m_input.pointerUp(x, y); }
    // A device's sensed sideways lean (-1..1), which tilt steering follows.
    void senseTilt(float side) { m_drive.senseTilt(side); }

    // Before each frame, with the real time since the last one.
    void beforeFrame(double realDtSeconds);
    // A line over the game: a link opened or a locked button pressed, for a few
    // seconds; what the player must know (a failure to keep the game, a file of
    // theirs not used) stays until the next notice.
    void showNotice(const std::string& text) { m_screen.showNotice(text); }
    const std::string& notice() const { return m_screen.notice; }
    // After a frame: what to draw into a view of this size.
    void compose(int width, int height, double realDtSeconds);

    const DrawList& drawList() const { return m_drawList; }
    bool drawsWorld() const { return m_drawsWorld; }
    const UiPainter& painter() const { return m_painter; }
    const std::vector<DrawnButton>& buttons() const { return m_screen.buttons; }
    const std::vector<view::Choice>& choices() const { return m_screen.choices; }
    bool quitConfirmed() const { return m_dialogs.quitConfirmed(); }
    bool askingToQuit() const { return m_dialogs.askingToQuit(); }
    // The horn is down now (for the sound).
    bool hornHeld() const { return m_commands.hornHeld(); }
    int taps() const { return m_input.taps(); } // buttons pressed so far, for the tap sound
    const DriveInput& drive() const { return m_drive; }

private:

    platform::Engine& m_engine;
    // What this face's readers of the scenes keep from frame to frame.
    view::KeptReadings m_kept;
    // A purchase asked here stays on top of an ad that comes up meanwhile.
    view::Dialogs m_dialogs;
    view::PlayerCommands m_commands;
    UiPainter m_painter;
    DrawList m_drawList;
    DrawListBuilder m_drawListBuilder;
    bool m_drawsWorld = false;
    ChaseCamera m_camera;
    DriveInput m_drive;
    WindowScreen m_screen;
    WindowInput m_input;
    WindowPanels m_panels;
};

} // namespace fw::window
