#pragma once

#include "app/CommandLine.h"

#include <filesystem>
#include <string>

namespace fw {

// The headless program links no window library: a command line that plays in a
// window, or draws pictures of the window's view, goes to the window program
// built beside it, which runs the same command line (its lock, its reports, its
// exit status) and falls back to the terminal itself when no display answers.
class WindowHandOver {
public:
    // The program's name beside this executable's own file.
    static constexpr const char* kProgramName = "fieldwork-window";

    // Whether `command` needs the window program: `--window`, `--frames`, or a game
    // with no front end named while a display is named.
    static bool wanted(const CommandLine& command);

    // The window program in this executable's own folder (read from /proc/self/exe,
    // never looked up on PATH), or empty when there is none to run.
    static std::filesystem::path program();

    // Replaces this process by `program` with the same arguments and environment.
    // Returns only when that failed, with the reason.
    static std::string run(const std::filesystem::path& program, char** argv);
};

} // namespace fw
