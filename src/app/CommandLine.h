#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fw {

// How a game is set up and, for a headless game, how far it is played.
struct AutoplaySettings {
    uint64_t seed = 1;
    int levels =
        0; // --autoplay only: levels to complete; 0: through the last level and back to the main menu
    bool offline = false;
    int memoryMB = 4096;
    double adsFill = 1.0;
    double adsLatency = 0.5;
    bool quiet = false; // --autoplay only: the summary line only
};

// Where an interactive game is played.
enum class FrontEnd { Default, Terminal, Window };

// What the player asked the program to do.
struct CommandLine {
    // Play: an interactive game (with no arguments, in the terminal).
    enum class Action { Help, Version, Prefs, Autoplay, Play };

    Action action = Action::Help;
    FrontEnd frontEnd = FrontEnd::Default; // Play only
    std::string dataDir;                   // empty: the user's data directory (Autoplay: a store in memory)
    AutoplaySettings autoplay;             // the game's settings, for Play and Autoplay
};

struct ParseResult {
    std::optional<CommandLine> command;
    std::string error; // set when the arguments are not understood: one line naming the problem
};

// Options in any order; --autoplay may stand anywhere, "prefs" only first.
ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usage();

// $XDG_DATA_HOME/fieldwork when that is an absolute path, else
// $HOME/.local/share/fieldwork; with neither, no folder and the reason.
struct DefaultDataDir {
    std::string path;
    std::string error;
};
DefaultDataDir defaultDataDir();

} // namespace fw
