/*
 * Puts the game on a curses screen: it sends curses the cells that differ from the last grid shown
 * and turns waiting key codes into the game's keys. One atomic flag tells whether curses holds the
 * terminal, and the destructor, the exit hook, the crash handler and suspend() all go through it.
 * A second flag carries a stop request from the signal handler to poll(), and the caller then
 * answers it with suspend(). A resize or a suspend makes the next present() repaint everything.
 */
#include "app/terminal/TerminalScreen.h"

#include <curses.h>

#include <atomic>
#include <csignal>

namespace fw::terminal {

namespace {

std::atomic<bool> g_suspend{false};
std::atomic<bool> g_cursesOn{false};

// Reads and clears the flag in one step, so whichever way out comes first calls endwin() and later
// ones do nothing.
void giveBackTerminal() {
    if (g_cursesOn.exchange(false)) {
        endwin();
    }
}

// Just leaves a note for poll(): the terminal is given back from the main loop, not from inside
// the handler.
void onSuspend(int) {
    g_suspend = true;
}

// A crash: give the terminal back, then die of the same signal.
void onCrash(int signal) {
    giveBackTerminal();
    // Without the default action back in place, the raised signal would return to onCrash instead
    // of ending the process.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void installHandlers() {
    // SIGINT, SIGTERM and SIGHUP are the program's (StopSignals), installed before the screen.
    std::signal(SIGTSTP, onSuspend);
    for (int crash : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        std::signal(crash, onCrash);
    }
}

short colourOf(Ink ink) {
    switch (ink) {
    case Ink::Ground:
        return COLOR_GREEN;
    case Ink::Field:
        return COLOR_YELLOW;
    case Ink::Mud:
        return COLOR_RED;
    case Ink::Worked:
        return COLOR_YELLOW;
    case Ink::Road:
        return COLOR_WHITE;
    case Ink::Wall:
        return COLOR_WHITE;
    case Ink::Plant:
        return COLOR_GREEN;
    case Ink::Wheat:
        return COLOR_YELLOW;
    case Ink::Vehicle:
        return COLOR_CYAN;
    case Ink::Player:
        return COLOR_RED;
    case Ink::Marker:
        return COLOR_MAGENTA;
    case Ink::Zone:
        return COLOR_MAGENTA;
    case Ink::Prop:
        return COLOR_CYAN;
    case Ink::Water:
        return COLOR_BLUE;
    case Ink::Night:
        return COLOR_BLUE;
    case Ink::Rain:
        return COLOR_CYAN;
    case Ink::Fog:
        return COLOR_WHITE;
    case Ink::Hud:
        return COLOR_WHITE;
    case Ink::Panel:
        return COLOR_WHITE;
    case Ink::Focus:
        return COLOR_YELLOW;
    case Ink::Bar:
        return COLOR_GREEN;
    case Ink::Ad:
        return COLOR_YELLOW;
    case Ink::Warning:
        return COLOR_YELLOW;
    case Ink::Plain:
        return COLOR_WHITE;
    }
    return COLOR_WHITE;
}

chtype attributesOf(const Cell& cell) {
    chtype out = 0;
    if (has_colors()) {
        // Pair 0 is reserved by curses, so ink n uses pair n + 1, the same numbering
        // restoreColours() sets up.
        out |= COLOR_PAIR(static_cast<int>(cell.ink) + 1);
    }
    if (cell.attrs & AttrBold) {
        out |= A_BOLD;
    }
    if (cell.attrs & AttrReverse) {
        out |= A_REVERSE;
    }
    if (cell.attrs & AttrDim) {
        out |= A_DIM;
    }
    return out;
}

} // namespace

std::optional<Key> decodeKey(int code) {
    using K = Key::Kind;
    switch (code) {
    case KEY_UP:
        return Key{K::Up};
    case KEY_DOWN:
        return Key{K::Down};
    case KEY_LEFT:
        return Key{K::Left};
    case KEY_RIGHT:
        return Key{K::Right};
    case ' ':
        return Key{K::Brake};
    case '\t':
        return Key{K::Tab};
    case KEY_BTAB:
        return Key{K::BackTab};
    case '\n':
    case '\r':
    case KEY_ENTER:
        return Key{K::Enter};
    case 27:
        return Key{K::Escape};
    default:
        break;
    }
    if (code >= '0' && code <= '9') {
        return Key{K::Digit, code - '0'};
    }
    // Curses codes for special keys lie above the character range, so the bounds come before
    // isgraph(). Letters are lowered: 'Q' and 'q' give the same key.
    if (code > 0 && code < 128 && std::isgraph(code)) {
        return Key{K::Char, 0, static_cast<char>(std::tolower(code))};
    }
    return std::nullopt;
}

TerminalScreen::TerminalScreen() {
    installHandlers();
    // exit() does not destroy local objects, so the destructor alone would miss it.
    std::atexit(giveBackTerminal);
    // Milliseconds curses waits after an Escape byte for the rest of a key sequence; a short wait
    // lets a lone Escape through quickly.
    set_escdelay(25);
    initscr();
    g_cursesOn = true;
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    // Makes getch() return ERR when no key waits, which is what ends the loop in poll().
    nodelay(stdscr, TRUE);
    curs_set(0);
    restoreColours();
}

TerminalScreen::~TerminalScreen() {
    giveBackTerminal();
}

void TerminalScreen::restoreColours() {
    if (has_colors()) {
        start_color();
        use_default_colors();
        for (int ink = 0; ink < kInkCount; ++ink) {
            // Background -1 is the terminal's own, which use_default_colors() allows.
            init_pair(static_cast<short>(ink + 1), colourOf(static_cast<Ink>(ink)), -1);
        }
    }
}

int TerminalScreen::width() const {
    return COLS;
}
int TerminalScreen::height() const {
    return LINES;
}

void TerminalScreen::present(const CellGrid& grid) {
    if (m_shown.width() != grid.width() || m_shown.height() != grid.height()) {
        m_shown.resize(grid.width(), grid.height());
        m_fullRedraw = true;
    }
    if (m_fullRedraw) {
        // Has the next refresh() clear and repaint the real screen instead of relying on what
        // curses believes is there.
        clearok(stdscr, TRUE);
    }
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const Cell& cell = grid.at(x, y);
            if (!m_fullRedraw && cell == m_shown.at(x, y)) {
                continue;
            }
            // The bottom-right cell scrolls some terminals when written; leave it.
            if (y == grid.height() - 1 && x == grid.width() - 1) {
                continue;
            }
            // Through unsigned char, a negative glyph cannot sign-extend into the attribute bits.
            mvaddch(y, x, static_cast<chtype>(static_cast<unsigned char>(cell.glyph)) | attributesOf(cell));
            m_shown.put(x, y, cell);
        }
    }
    m_fullRedraw = false;
    refresh();
}

TerminalScreen::Input TerminalScreen::poll() {
    Input input;
    for (int code = getch(); code != ERR; code = getch()) {
        if (code == KEY_RESIZE) {
            input.resized = true;
            m_fullRedraw = true;
            continue;
        }
        if (code == 26) { // Ctrl-Z arriving as a key (raw terminals)
            input.suspend = true;
            continue;
        }
        if (code == 3) {
            input.interrupted = true;
            continue;
        }
        if (auto key = decodeKey(code)) {
            input.keys.push_back(*key);
        }
    }
    // The exchange uses up the request, so several Ctrl-Z between two polls stop the game once.
    input.suspend = input.suspend || g_suspend.exchange(false);
    return input;
}

void TerminalScreen::suspend() {
    giveBackTerminal();
    // With onSuspend still installed, the raise would set the flag again instead of stopping the
    // process.
    std::signal(SIGTSTP, SIG_DFL);
    std::raise(SIGTSTP);
    // Here again after the shell's fg.
    std::signal(SIGTSTP, onSuspend);
    // After endwin(), a refresh puts the terminal back in curses mode; the flag then lets later
    // ways out end it again.
    refresh();
    g_cursesOn = true;
    restoreColours();
    m_fullRedraw = true;
}

} // namespace fw::terminal
