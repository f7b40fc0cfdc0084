#pragma once

#include <string>

namespace fw {
class Game;
}

namespace fw::terminal {

// Plays a started game in the terminal until the player quits (q, then y), the
// game asks to quit, or Ctrl-C: real-time frames of measured length, at most 60
// a second, drawn after each frame. Ctrl-Z sends the game to the background (the
// application-state change the ads hear) and fg brings it back. Returns the
// program's exit code.
int playInTerminal(Game& game);

// The whole program with no arguments in a terminal: a game on the data folder
// with the three scenes, played in the terminal from the splash.
int playGameInTerminal(const std::string& dataDir);

} // namespace fw::terminal
