#pragma once

#include "app/terminal/CellGrid.h"
#include "app/terminal/DriveControls.h"
#include "app/terminal/TerminalChoices.h"
#include "app/terminal/TerminalKeys.h"
#include "app/terminal/TerminalPainter.h"
#include "app/terminal/WorldView.h"
#include "app/view/Dialogs.h"
#include "app/view/KeptReadings.h"
#include "app/view/PlayerCommands.h"
#include "app/view/UiModel.h"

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

namespace fw::terminal {

// The game as a terminal player sees and plays it, apart from the terminal
// itself: it turns keys into the player's inputs before a frame and draws the
// scene into a grid after it. The program (or a test) owns the engine, the ad
// network and the screen.
class TerminalFrontEnd {
public:
    TerminalFrontEnd(platform::Engine& engine, platform::ads::AdsNetwork* network);

    void handle(const Key& key);
    // Before each frame, with the real time since the last one.
    void beforeFrame(double realDtSeconds);
    // Below 80x24 it draws only what size it needs.
    void draw(CellGrid& grid);
    // Whether the game can be shown whole on a terminal of this size; the
    // program lets the game wait while it cannot.
    static bool fits(int columns, int rows);
    // One line the program wants the player to read (a failed save, a link), kept until replaced.
    void showNotice(std::string text) { m_notice = std::move(text); }
    // Saves have failed: quitting then must not promise that the progress is kept.
    void progressNotSaved() { m_progressNotSaved = true; }

    bool quitConfirmed() const { return m_dialogs.quitConfirmed(); }
    bool askingToQuit() const { return m_dialogs.askingToQuit(); }
    bool askingToConfirm() const { return m_dialogs.confirming().has_value(); }
    const std::vector<view::Choice>& choices() const { return m_choices.choices(); }
    // The key that presses a choice now ("[3]"), as the screen shows it.
    std::string choiceTag(int choice) const { return m_choices.choiceTag(choice); }
    const WorldView& world() const { return m_world; }
    float framesPerSecond() const { return m_fps; }

private:
    using Overlay = view::Dialogs::Overlay;
    Overlay overlay() const { return m_dialogs.overlay(); }
    void answerConfirm(KeyCommand command);
    void run(KeyCommand command);
    void drive(DriveKey key);
    void steerOrAdjust(DriveKey key, int steps);
    void goBack();
    void soundHorn();
    void drawDialogs(CellGrid& grid);

    platform::Engine& m_engine;
    platform::ads::AdsNetwork* m_network;
    // What this face's readers of the scenes keep from frame to frame.
    view::KeptReadings m_kept;
    // An ad that comes up while a purchase is asked covers the question until closed.
    view::Dialogs m_dialogs;
    view::PlayerCommands m_commands;
    TerminalChoices m_choices;
    TerminalPainter m_painter;
    WorldView m_world;
    DriveControls m_drive;
    bool m_showMap = true;
    bool m_help = false;
    double m_hornLeft = 0.0; // a terminal hears no key go up: the horn sounds a moment a press
    float m_fps = 0.0f;
    std::string m_notice;
    bool m_progressNotSaved = false;
};

} // namespace fw::terminal
