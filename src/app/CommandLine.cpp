#include "app/CommandLine.h"

#include <cstdlib>

namespace fw {

std::string usage() {
    return "usage: fieldwork [--help] [--version]\n"
           "       fieldwork prefs [--data-dir D]\n"
           "\n"
           "  prefs          print the stored preferences: name, type and value, tab-separated\n"
           "  --data-dir D   the folder holding preferences (default: $XDG_DATA_HOME/fieldwork)\n";
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLine command;
    size_t i = 0;
    if (i < args.size() && args[i] == "prefs") {
        command.action = CommandLine::Action::Prefs;
        ++i;
    }
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            return {CommandLine{CommandLine::Action::Help, {}}, {}};
        }
        if (arg == "--version") {
            return {CommandLine{CommandLine::Action::Version, {}}, {}};
        }
        if (arg == "--data-dir") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                return {std::nullopt, "--data-dir needs a folder"};
            }
            command.dataDir = args[++i];
            continue;
        }
        return {std::nullopt, "unknown option '" + arg + "'"};
    }
    return {command, {}};
}

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/fieldwork";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/fieldwork";
    }
    return "fieldwork-data";
}

} // namespace fw
