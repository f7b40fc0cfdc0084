/*
 * Ties the terminal's keys, the frame clock and the drawing to the game. A key is offered in turn
 * to an open question, to the buttons on screen and last to the general commands. Driving keys
 * only note a press; the step before each frame turns the notes into vehicle inputs, lets the horn
 * go when its time is up and marks the choices stale. Drawing reads the UI once, refreshes the
 * choices from it and paints from back to front, so that dialogs end up on top.
 */
#include "app/terminal/TerminalFrontEnd.h"

#include "app/terminal/MiniMap.h"
#include "app/terminal/TerminalLayout.h"
#include "app/view/SceneQueries.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/render/Render.h"

#include <algorithm>

namespace fw::terminal {

namespace {
// A terminal tells of key presses but not of releases, so the horn is let go this long after the
// last press.
constexpr double kHornSeconds = 0.4;
} // namespace

// The callback reaches m_choices and m_commands, which are themselves built with m_dialogs, so it
// must not run before the constructor is done. When makeConfirmedPurchase() returns true, the
// focus goes back to the choice that was confirmed.
TerminalFrontEnd::TerminalFrontEnd(platform::Engine& engine, platform::ads::AdsNetwork* network)
    : m_engine(engine), m_network(network), m_dialogs(network, true,
                                                      [this](view::Choice pending) {
                                                          m_choices.markStale();
                                                          if (m_commands.makeConfirmedPurchase(pending)) {
                                                              m_choices.focus(pending.identity);
                                                          }
                                                      }),
      m_commands(engine, m_kept, network, m_dialogs), m_choices(engine, m_kept, m_dialogs),
      m_painter(engine, m_kept, network, m_choices) {}

void TerminalFrontEnd::handle(const Key& key) {
    KeyCommand command = commandOf(key);
    Overlay shown = overlay();
    // Comes before the tag keys, as y and n are tag keys too. Any other key goes on below, so the
    // focus can still move between the two answers.
    if (shown == Overlay::Quit && (command == KeyCommand::Yes || command == KeyCommand::No)) {
        command == KeyCommand::Yes ? m_commands.confirmQuit() : m_commands.keepPlaying();
        return;
    }
    // Takes every key while a confirmation waits, digits and letters included, so none of them can
    // press a scene's button or drive.
    if (shown == Overlay::Confirm) {
        answerConfirm(command);
        return;
    }
    if (key.kind == Key::Kind::Digit) {
        if (shown == Overlay::None) {
            m_choices.pressTag(static_cast<char>('0' + key.digit));
        } else {
            // A dialog's own buttons, numbered in order.
            m_choices.pressChoice(key.digit == 0 ? 9 : key.digit - 1);
        }
        return;
    }
    // The key ends here even when no choice holds it, so a letter from kKeys never reaches run()
    // while no dialog is up.
    if (key.kind == Key::Kind::Char && shown == Overlay::None && ChoiceTags::isTagKey(key.ch)) {
        m_choices.pressTag(key.ch);
        return;
    }
    run(command);
}

// Only y (or Enter on it) spends: the key that asked, pressed again, does not.
void TerminalFrontEnd::answerConfirm(KeyCommand command) {
    switch (command) {
    case KeyCommand::Yes:
        m_dialogs.confirm();
        break;
    case KeyCommand::No:
    case KeyCommand::Back:
        m_dialogs.cancel();
        m_choices.markStale();
        break;
    case KeyCommand::FocusNext:
    case KeyCommand::FocusPrevious:
        m_choices.moveFocus(command == KeyCommand::FocusNext ? 1 : -1);
        break;
    case KeyCommand::PressFocused:
        // pressChoice() puts the focus on the cancelling answer when it asks, so Enter confirms
        // only after the focus has been moved.
        m_choices.pressFocused();
        break;
    default:
        break;
    }
}

void TerminalFrontEnd::run(KeyCommand command) {
    switch (command) {
    case KeyCommand::Gas:
        return drive(DriveKey::Up);
    case KeyCommand::Reverse:
        return drive(DriveKey::Down);
    case KeyCommand::Brake:
        return drive(DriveKey::Brake);
    case KeyCommand::SteerLeft:
        return steerOrAdjust(DriveKey::Left, -1);
    case KeyCommand::SteerRight:
        return steerOrAdjust(DriveKey::Right, 1);
    case KeyCommand::FocusNext:
    case KeyCommand::FocusPrevious:
        return m_choices.moveFocus(command == KeyCommand::FocusNext ? 1 : -1);
    case KeyCommand::PressFocused:
        return m_choices.pressFocusedOrOnly();
    case KeyCommand::Back:
        return goBack();
    case KeyCommand::PauseOrResume:
        m_commands.pauseOrResume();
        return m_choices.markStale();
    case KeyCommand::Horn:
        return soundHorn();
    case KeyCommand::ToggleMap:
        m_showMap = !m_showMap;
        return;
    case KeyCommand::CloseAd:
        if (m_commands.closeAd()) {
            m_choices.markStale();
        }
        return;
    case KeyCommand::AskToQuit:
        m_commands.askToQuit();
        return m_choices.markStale();
    case KeyCommand::ToggleHelp:
        m_help = !m_help;
        return;
    case KeyCommand::ZoomIn:
        // A focused slider takes the zoom keys first; the view zooms only when there is none.
        if (!m_choices.adjustFocused(1)) {
            m_world.zoomIn();
        }
        return;
    case KeyCommand::ZoomOut:
        if (!m_choices.adjustFocused(-1)) {
            m_world.zoomOut();
        }
        return;
    case KeyCommand::Yes:
    case KeyCommand::No:
    case KeyCommand::None:
        return;
    }
}

// The press is only recorded here; beforeFrame() carries it to the vehicle through
// m_drive.apply().
void TerminalFrontEnd::drive(DriveKey key) {
    m_drive.press(key, m_engine.system<platform::MobileInput>().mode());
}

// Left and right move a focused slider, else they steer.
void TerminalFrontEnd::steerOrAdjust(DriveKey key, int steps) {
    if (!m_choices.adjustFocused(steps)) {
        drive(key);
    }
}

// Esc: what the back key does on a phone. With the quit question up it keeps
// playing; with the help up it closes it; in a level it pauses (and resumes);
// on a page it goes back; else it is the device's back key.
void TerminalFrontEnd::goBack() {
    Overlay shown = overlay();
    if (shown == Overlay::Quit) {
        m_commands.keepPlaying();
    } else if (m_help) {
        m_help = false;
    } else if (shown != Overlay::None || (!m_commands.pauseOrResume() && !m_choices.pressBack())) {
        // Reached when pauseOrResume() and then pressBack() both return false. An ad or the
        // consent form skips the two and comes straight here; Confirm never does, as handle() has
        // answered it before.
        m_engine.system<platform::Device>().pressBackKey();
    } else {
        m_choices.markStale();
    }
}

void TerminalFrontEnd::soundHorn() {
    m_commands.pressHorn();
    // The check keeps the timer from starting when the press found no horn; a press while it
    // sounds starts the time over.
    if (m_commands.hornHeld()) {
        m_hornLeft = kHornSeconds;
    }
}

void TerminalFrontEnd::beforeFrame(double realDtSeconds) {
    if (realDtSeconds > 0.0) {
        float now = static_cast<float>(1.0 / realDtSeconds);
        // A running average that gives the newest frame a tenth: after 60, a frame of 0.05 s
        // counts as 20 and gives 54 + 2 = 56. The first frame is taken as it is.
        m_fps = m_fps <= 0.0f ? now : m_fps * 0.9f + now * 0.1f;
    }
    if (m_hornLeft > 0.0) {
        m_hornLeft -= realDtSeconds;
        if (m_hornLeft <= 0.0) {
            m_commands.releaseHorn();
        }
    }
    if (!m_commands.hornHeld()) {
        m_hornLeft = 0.0; // its scene went: a press later finds the new horn
    }
    platform::MobileInputMode mode = m_engine.system<platform::MobileInput>().mode();
    // Nobody drives while an ad, the consent form or the quit question covers the game.
    view::PlayerCommands::Driven driven = m_commands.changeVehicle();
    // Must come before apply(), which would otherwise carry the old vehicle's wheel, tilt and held
    // keys over to the new one.
    if (driven.changed) {
        m_drive.reset(); // a new vehicle starts with the wheel straight
    }
    m_drive.apply(realDtSeconds, mode, driven.vehicle);
    m_choices.markStale();
}

bool TerminalFrontEnd::fits(int columns, int rows) {
    return columns >= kMinColumns && rows >= kMinRows;
}

void TerminalFrontEnd::draw(CellGrid& grid) {
    grid.clear();
    if (!fits(grid.width(), grid.height())) {
        // Nothing of the game is drawn cut off: it says what it needs and waits.
        const std::string lines[] = {
            "fieldwork needs a terminal of at least " + std::to_string(kMinColumns) + "x" + std::to_string(kMinRows),
            "(this one is " + std::to_string(grid.width()) + "x" + std::to_string(grid.height()) + ").",
            "Make it larger: the game waits."};
        // Centres three lines: 20 rows put them on rows 9 to 11, and a grid of one row starts at
        // 0, not -1.
        int y = std::max(0, grid.height() / 2 - 1);
        for (const std::string& line : lines) {
            grid.text(std::max(0, (grid.width() - static_cast<int>(line.size())) / 2), y++, line, Ink::Warning, AttrNone,
                      grid.width());
        }
        return;
    }
    Overlay shown = overlay();
    // An ad has the whole frame: no status, world, help or dialog is drawn with it.
    if (shown == Overlay::Ad) {
        m_choices.refresh();
        m_painter.drawAd(grid);
        return;
    }
    // One read of the UI serves the choices and the drawing.
    view::UiModel ui = view::readUi(m_engine, m_kept);
    m_choices.refresh(&ui);
    view::Weather weather = view::readWeather(m_engine);
    m_painter.drawStatus(grid, weather, m_drive);
    // The HUD is drawn before the world because its row count sets where the world ends.
    int hudRows = m_painter.drawHud(grid, ui);
    int top = 1;
    int bottom = grid.height() - hudRows;
    // The world keeps clear of the banners, so nothing drawn at its edge (a
    // marker's pointer) hides under one.
    TerminalPainter::BannerRows banners = m_painter.bannerRows();
    // Of 24 rows with 3 for the HUD and one banner row at each end, bottom is 21 and the world
    // gets 21 - 1 - 1 - 1 = 18 rows, 2 to 19. A crowded grid gives height 0, not a negative one.
    Rect worldArea{0, top + banners.top, grid.width(),
                   std::max(0, bottom - top - banners.top - banners.bottom)};
    if (platform::Camera::main(m_engine)) {
        m_world.draw(m_engine, grid, worldArea, weather, m_engine.time().unscaledTime());
    }
    if (m_showMap) {
        MiniMap::draw(grid, worldArea, view::readAreaMap(m_engine, m_kept));
    }
    // Five letters starting two cells left of the middle centre on it: 80 columns put the H at 38
    // and the N at 40.
    if (m_commands.hornHeld() && view::drivenVehicle(m_engine)) {
        // Over the vehicle, which the view centres on.
        grid.text(worldArea.x + worldArea.width / 2 - 2, worldArea.y + worldArea.height / 2 - 2, "HONK!",
                  Ink::Warning, AttrBold);
    }
    // From here on each step writes over the cells before it, so this order decides what stays
    // readable: panels go over banners, the notice over both, and the dialogs come last.
    m_painter.drawBanners(grid, top, bottom);
    m_painter.drawPanels(grid, ui, top + 1, bottom);
    if (!m_notice.empty()) {
        grid.text(0, top, m_notice, Ink::Warning, AttrReverse, grid.width());
    }
    if (m_help) {
        m_painter.drawHelp(grid);
    }
    drawDialogs(grid);
}

void TerminalFrontEnd::drawDialogs(CellGrid& grid) {
    switch (overlay()) {
    case Overlay::Consent:
        m_painter.drawDialog(
            grid, "Privacy",
            {"This game shows ads. May our partners use data from this device to show ads that fit you?"});
        break;
    case Overlay::Quit:
        m_painter.drawDialog(grid, "Quit",
                             {m_progressNotSaved ? "Quit fieldwork? Your progress could not be saved."
                                                 : "Quit fieldwork? Your progress is saved."});
        break;
    case Overlay::Confirm:
        // confirming() is followed without a check, which relies on a choice waiting whenever the
        // overlay is Confirm.
        m_painter.drawDialog(grid, "Confirm", {m_dialogs.confirming()->confirm + " (y / n)"});
        break;
    // draw() has already returned for an ad, so neither case has a dialog left to draw.
    case Overlay::None:
    case Overlay::Ad:
        break;
    }
}

} // namespace fw::terminal
