#pragma once

#include <string>

namespace fw {
class Game;
struct GameOptions;
} // namespace fw

namespace fw::terminal {

// Plays a started game in the terminal until the player quits (q, then y), the
// game asks to quit, or a stop signal (StopSignals) or Ctrl-C arrives: real-time
// frames of measured length, at most 60 a second, drawn after each frame. Ctrl-Z
// sends the game to the background (the application-state change the ads hear)
// and fg brings it back. A failure to keep the player's data is shown on a
// notice line, once per kind, and so is every link the game opens. Returns 0,
// or 128 + the signal that stopped it.
int playInTerminal(Game& game);

// Why the terminal cannot show the game (not a terminal, TERM unset or dumb, no
// cursor addressing), or nothing when it can.
std::string terminalProblem();

// An interactive game in the terminal, from the splash, with links handed to the
// system's opener. When the screen is given back, every storage problem met is
// printed to stderr, and progress that could not be saved ends the program with
// status 1 and a last line that says so.
int playGameInTerminal(const GameOptions& options);

} // namespace fw::terminal
