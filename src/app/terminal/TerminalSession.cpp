/*
 * Runs the game as one loop: poll input, hand keys to the front end, advance the game by the time
 * passed, draw a grid, present it and sleep out the frame. Stop signals, Ctrl-C and the two kinds
 * of quit each end the loop with an exit status. A separate check, made without starting the
 * curses screen, tells whether the terminal can place a cursor.
 */
#include "app/terminal/TerminalSession.h"

#include "app/Game.h"
#include "app/GameNotices.h"
#include "app/InteractiveGame.h"
#include "app/StopSignals.h"
#include "app/terminal/TerminalScreen.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/device/Device.h"
#include "platform/engine/Log.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fw::terminal {

int playInTerminal(Game& game) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);
    // A long stall (a suspend, a slow terminal) counts as one short frame, not a jump.
    constexpr double kLongestFrame = 0.25;

    // Declared first and so destroyed last: the terminal is given back after the front end and the
    // notices are gone.
    TerminalScreen screen;
    TerminalFrontEnd frontEnd(game.engine(), &game.adsNetwork());
    GameNotices notices(
        game, [&frontEnd](const std::string& text) { frontEnd.showNotice(text); },
        [&frontEnd] { frontEnd.progressNotSaved(); });
    CellGrid grid(screen.width(), screen.height());
    auto last = Clock::now();
    while (StopSignals::caught() == 0) {
        TerminalScreen::Input input = screen.poll();
        if (input.interrupted) {
            return 128 + SIGINT;
        }
        if (input.suspend) {
            // Raised before the stop, since suspend() does not return until the process is
            // continued.
            game.adsNetwork().appState().raise(platform::ads::AppState::Background);
            screen.suspend();
            game.adsNetwork().appState().raise(platform::ads::AppState::Foreground);
            // Restarts the clock, so the time spent stopped does not count towards the next frame.
            last = Clock::now();
        }
        if (input.resized || grid.width() != screen.width() || grid.height() != screen.height()) {
            grid.resize(screen.width(), screen.height());
        }
        // Too small a terminal shows what it needs, and the game waits for a resize.
        const bool playing = TerminalFrontEnd::fits(grid.width(), grid.height());
        for (const Key& key : input.keys) {
            // Keys pressed while the terminal is too small are dropped, not kept for later.
            if (playing) {
                frontEnd.handle(key);
            }
        }
        if (frontEnd.quitConfirmed() || game.device().quitRequested()) {
            return 0;
        }
        auto now = Clock::now();
        double dt = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
        last = now;
        if (playing) {
            frontEnd.beforeFrame(dt);
            game.frame(dt);
            notices.afterFrame();
        }
        frontEnd.draw(grid);
        screen.present(grid);
        // Measured from the frame's start: after 5 ms of work it sleeps about 11.7 ms, and after
        // more than 16.7 ms not at all.
        std::this_thread::sleep_until(now + kFrame);
    }
    return StopSignals::exitCode();
}

std::string terminalProblem() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        return "there is no terminal to play in";
    }
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0' || std::string_view(term) == "dumb") {
        return std::string("the terminal (TERM=") + (term ? term : "") +
               ") cannot place the cursor to draw the game";
    }
    int status = 0;
    // Given a status pointer, setupterm() returns an error; with null it would print a message and
    // exit.
    if (setupterm(term, STDOUT_FILENO, &status) != OK) {
        return std::string("the terminal type TERM=") + term + " is not known here";
    }
    const char* cursorAddress = tigetstr("cup");
    // tigetstr() gives null for a missing capability and -1 for a name that is not a string
    // capability.
    const bool addressable = cursorAddress != nullptr && cursorAddress != reinterpret_cast<const char*>(-1);
    // Freed only after the test above, as the capability string belongs to this terminal data.
    del_curterm(cur_term);
    if (!addressable) {
        return std::string("the terminal (TERM=") + term + ") cannot place the cursor to draw the game";
    }
    return {};
}

int playGameInTerminal(const GameOptions& options) {
    return playInteractively(options, playInTerminal);
}

} // namespace fw::terminal
