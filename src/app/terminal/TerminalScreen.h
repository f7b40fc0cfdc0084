#pragma once

#include "app/terminal/CellGrid.h"
#include "app/terminal/TerminalFrontEnd.h"

#include <optional>
#include <vector>

namespace fw::terminal {

// The curses terminal: draws grids (only the cells that changed since the last
// one), reads keys without waiting, and gives the terminal back on every way
// out: a normal end, Ctrl-C, a termination signal, a crash, or an exit from
// anywhere. Ctrl-Z is reported as a suspend request and carried out by suspend().
// One screen at a time per process.
class TerminalScreen {
public:
    TerminalScreen();
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    int width() const;
    int height() const;
    void present(const CellGrid& grid);

    struct Input {
        std::vector<Key> keys;
        bool resized = false;
        bool interrupted = false; // Ctrl-C arriving as a key (raw terminals)
        bool suspend = false;     // Ctrl-Z
    };
    Input poll();

    // Gives the terminal back and stops the process until the shell's fg, then
    // takes the terminal again and redraws everything.
    void suspend();

private:
    void restoreColours();
    CellGrid m_shown;
    bool m_fullRedraw = true;
};

// Decodes one curses key code; nothing for keys the game does not use.
std::optional<Key> decodeKey(int code);

} // namespace fw::terminal
