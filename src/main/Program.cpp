/*
 * Turns a parsed command line into one run and its exit code. runProgram turns away a failed
 * parse, answers help, version and preferences directly, and sends the rest to autoplay or play.
 * Those two first rule out a front end that cannot run, then lock the data folder if they use one,
 * then start the game, keeping the lock result in a local until the game returns. Problems
 * reported here go to standard error and give exit code 2.
 */
#include "main/Program.h"

#include "app/Autoplay.h"
#include "app/DataFolderLock.h"
#include "app/Game.h"
#include "app/PrefsListing.h"
#include "app/StopSignals.h"
#include "app/WindowFace.h"
#include "app/terminal/TerminalSession.h"
#include "scenes/Scenes.h"

#include <cstdio>
#include <iostream>

namespace fw {
namespace {

int usageError(const std::string& problem) {
    std::cerr << "fieldwork: " << problem << "\nsee fieldwork --help\n";
    return 2;
}

// For a command that parsed but cannot be carried out, so it leaves out the pointer to --help.
int failure(const std::string& problem) {
    std::cerr << "fieldwork: " << problem << "\n";
    return 2;
}

// Writes by size, so a zero byte inside the line does not cut it short.
void printLine(std::FILE* to, const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), to);
    std::fputc('\n', to);
}

// The folder a command names, else the user's own; empty with `error` set when there is none.
std::string dataDirOf(const CommandLine& command, std::string& error) {
    if (!command.dataDir.empty()) {
        return command.dataDir;
    }
    DefaultDataDir fallback = defaultDataDir();
    // Copied even when a folder was found, so callers test the returned path, not `error`.
    error = fallback.error;
    return fallback.path;
}

int autoplay(const CommandLine& command, const WindowFace* window) {
    // Refusing here, before the lock, leaves the folder untouched and guarantees `window` is set
    // for the pictures branch below.
    if (!command.autoplay.framesDir.empty() && !window) {
        return failure(std::string("--frames needs the window front end; ") + FIELDWORK_WINDOW_MISSING);
    }
    // Without a folder of its own the autopilot plays on memory: the player's own game is not its to play.
    DataFolderLockResult locked;
    if (!command.dataDir.empty()) {
        locked = DataFolderLock::acquire(command.dataDir);
        if (!locked.error.empty()) {
            return failure(locked.error);
        }
    }
    auto print = [](const std::string& line) { printLine(stdout, line); };
    auto tell = [](const std::string& line) { printLine(stderr, "fieldwork: " + line); };
    if (!command.autoplay.framesDir.empty()) {
        return window->autoplayWithPictures(command.autoplay, command.dataDir, registerScenes, print, tell);
    }
    return AutoplayRun::play(command.autoplay, command.dataDir, registerScenes, print, tell);
}

int play(const CommandLine& command, const WindowFace* window) {
    // A window where one was asked for or, with no front end named, where a display
    // can be opened; else the terminal.
    const bool inWindow = window && command.frontEnd != FrontEnd::Terminal && window->available();
    // Only an explicit --window fails here; with no front end named, a missing display falls
    // through to the terminal.
    if (command.frontEnd == FrontEnd::Window && !inWindow) {
        if (window) {
            return failure("--window needs a display, and none can be opened here (DISPLAY and WAYLAND_DISPLAY "
                           "name none that answers); play with --terminal");
        }
        return failure(std::string("this build has no window front end (") + FIELDWORK_WINDOW_MISSING +
                       "); play in the terminal, or watch the autopilot with fieldwork --autoplay");
    }
    if (!inWindow) {
        if (std::string problem = terminal::terminalProblem(); !problem.empty()) {
            return failure(problem + "; to watch the autopilot play instead, run fieldwork --autoplay");
        }
    }
    std::string error;
    const std::string dataDir = dataDirOf(command, error);
    if (dataDir.empty()) {
        return failure(error);
    }
    // `locked` has to stay in scope until the game call below returns.
    DataFolderLockResult locked = DataFolderLock::acquire(dataDir);
    if (!locked.error.empty()) {
        return failure(locked.error);
    }
    const GameOptions options = gameOptions(command.autoplay, dataDir);
    return inWindow ? window->playGame(options) : terminal::playGameInTerminal(options);
}

} // namespace

int runProgram(const ParseResult& parsed, const WindowFace* window) {
    if (!parsed.command) {
        return usageError(parsed.error);
    }
    const CommandLine& command = *parsed.command;
    switch (command.action) {
    case CommandLine::Action::Help:
        std::cout << usage();
        // Buffered text may fail only when it is written out, for example to a full disk, so the
        // flush decides between 0 and 1.
        return std::cout.flush() ? 0 : 1;
    case CommandLine::Action::Version:
        std::printf("fieldwork %s\n", FIELDWORK_VERSION);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLine::Action::Prefs: {
        std::string error;
        const std::string dataDir = dataDirOf(command, error);
        return dataDir.empty() ? failure(error) : printPrefs(dataDir, stdout, stderr);
    }
    case CommandLine::Action::Autoplay:
        StopSignals::install();
        return autoplay(command, window);
    case CommandLine::Action::Play:
        StopSignals::install();
        return play(command, window);
    }
    // Every case above returns, so only a value outside them gets here.
    return 2;
}

} // namespace fw
