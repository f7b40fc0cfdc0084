#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fw {

// How a headless game is played.
struct AutoplaySettings {
    uint64_t seed = 1;
    int levels = 0; // levels to complete; 0: through the last level and back to the main menu
    bool offline = false;
    int memoryMB = 4096;
    double adsFill = 1.0;
    double adsLatency = 0.5;
    bool quiet = false;       // the summary line only
    std::string framesDir;    // non-empty: write pictures of the window's view there
    double framesEvery = 5.0; // game seconds between pictures
};

// What the player asked the program to do.
struct CommandLine {
    // Play: no arguments, a window where there is a display, else the terminal
    // when there is one, else Autoplay. Window and Terminal choose.
    enum class Action { Help, Version, Prefs, Autoplay, Play, Window, Terminal };

    Action action = Action::Help;
    std::string dataDir; // empty: the user's data directory
    AutoplaySettings autoplay;
};

struct ParseResult {
    std::optional<CommandLine> command;
    std::string error; // set when the arguments are not understood
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usage();

// XDG_DATA_HOME/fieldwork, else ~/.local/share/fieldwork, else ./fieldwork-data.
std::string defaultDataDir();

} // namespace fw
