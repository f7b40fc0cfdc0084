#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fw {

// What the player asked the program to do.
struct CommandLine {
    enum class Action { Help, Version, Prefs };

    Action action = Action::Help;
    std::string dataDir; // empty: the user's data directory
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
