/*
 * Turns the command line into one action and its outcome into the process's exit code. Help and
 * version give 0, or 1 when their text cannot be written; a bad command line or a refused start
 * gives 2; otherwise the code comes from the routine that ran. Playing settles the front end
 * first, then the data folder, then the lock on it, and starts only when all three succeed.
 */
#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/DataFolderLock.h"
#include "app/Game.h"
#include "app/PrefsListing.h"
#include "app/StopSignals.h"
#include "app/terminal/TerminalSession.h"
#include "scenes/Scenes.h"
#ifdef FIELDWORK_WINDOW
#include "app/window/FrameRecorder.h"
#include "app/window/WindowSession.h"
#endif

#include <cstdio>
#include <iostream>

namespace {

int usageError(const std::string& problem) {
    std::cerr << "fieldwork: " << problem << "\nsee fieldwork --help\n";
    return 2;
}

int failure(const std::string& problem) {
    std::cerr << "fieldwork: " << problem << "\n";
    return 2;
}

// Written by length, not as a format, so a '%' in the line goes out as it stands.
void printLine(std::FILE* to, const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), to);
    std::fputc('\n', to);
}

// The folder a command names, else the user's own; empty with `error` set when there is none.
std::string dataDirOf(const fw::CommandLine& command, std::string& error) {
    if (!command.dataDir.empty()) {
        return command.dataDir;
    }
    // The error is copied whatever the outcome, so callers go by whether the path is empty.
    fw::DefaultDataDir fallback = fw::defaultDataDir();
    error = fallback.error;
    return fallback.path;
}

int autoplay(const fw::CommandLine& command) {
    // Without a folder of its own the autopilot plays on memory: the player's own game is not its to play.
    fw::DataFolderLockResult locked;
    // The lock's result is declared outside this block so that it lives until the run returns.
    if (!command.dataDir.empty()) {
        locked = fw::DataFolderLock::acquire(command.dataDir);
        if (!locked.error.empty()) {
            return failure(locked.error);
        }
    }
    auto print = [](const std::string& line) { printLine(stdout, line); };
    auto tell = [](const std::string& line) { printLine(stderr, "fieldwork: " + line); };
    if (!command.autoplay.framesDir.empty()) {
#ifdef FIELDWORK_WINDOW
        return fw::window::autoplayWithPictures(command.autoplay, command.dataDir, fw::registerScenes, print,
                                                tell);
#else
        return failure(std::string("--frames needs the window front end; ") + FIELDWORK_WINDOW_MISSING);
#endif
    }
    return fw::AutoplayRun::play(command.autoplay, command.dataDir, fw::registerScenes, print, tell);
}

// A window where one was asked for or, with no front end named, where a display
// can be opened; else the terminal.
bool playsInWindow(const fw::CommandLine& command) {
#ifdef FIELDWORK_WINDOW
    // A command that names the terminal never probes for a display.
    return command.frontEnd != fw::FrontEnd::Terminal && fw::window::windowAvailable();
#else
    (void)command;
    return false;
#endif
}

int play(const fw::CommandLine& command) {
    const bool window = playsInWindow(command);
    // Only a window asked for by name is refused; with no front end named, play goes on to the
    // terminal.
    if (command.frontEnd == fw::FrontEnd::Window && !window) {
#ifdef FIELDWORK_WINDOW
        return failure("--window needs a display, and none can be opened here (DISPLAY and WAYLAND_DISPLAY "
                       "name none that answers); play with --terminal");
#else
        return failure(std::string("this build has no window front end (") + FIELDWORK_WINDOW_MISSING +
                       "); play in the terminal, or watch the autopilot with fieldwork --autoplay");
#endif
    }
    // Checked before the folder is looked up and locked, so a refusal here touches neither.
    if (!window) {
        if (std::string problem = fw::terminal::terminalProblem(); !problem.empty()) {
            return failure(problem + "; to watch the autopilot play instead, run fieldwork --autoplay");
        }
    }
    std::string error;
    const std::string dataDir = dataDirOf(command, error);
    if (dataDir.empty()) {
        return failure(error);
    }
    // Kept in a local until the game below has returned, as the lock must cover the whole of it.
    fw::DataFolderLockResult locked = fw::DataFolderLock::acquire(dataDir);
    if (!locked.error.empty()) {
        return failure(locked.error);
    }
#ifdef FIELDWORK_WINDOW
    if (window) {
        return fw::window::playGameInWindow(fw::gameOptions(command.autoplay, dataDir));
    }
#endif
    return fw::terminal::playGameInTerminal(fw::gameOptions(command.autoplay, dataDir));
}

} // namespace

int main(int argc, char** argv) {
    fw::ParseResult parsed = fw::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.command) {
        return usageError(parsed.error);
    }
    // Refers into `parsed`, which therefore has to stay in scope while the action runs.
    const fw::CommandLine& command = *parsed.command;
    switch (command.action) {
    case fw::CommandLine::Action::Help:
        std::cout << fw::usage();
        // Flushed here because output that fails late, as on a full disk, would otherwise still
        // exit with 0.
        return std::cout.flush() ? 0 : 1;
    case fw::CommandLine::Action::Version:
        std::printf("fieldwork %s\n", FIELDWORK_VERSION);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case fw::CommandLine::Action::Prefs: {
        std::string error;
        const std::string dataDir = dataDirOf(command, error);
        return dataDir.empty() ? failure(error) : fw::printPrefs(dataDir, stdout, stderr);
    }
    case fw::CommandLine::Action::Autoplay:
        // Installed before the run starts; help, version and prefs keep the default signal
        // handling.
        fw::StopSignals::install();
        // The run is an argument, so it has finished before endOfReport is entered with its exit
        // code.
        return fw::AutoplayRun::endOfReport(stdout, stderr, autoplay(command));
    case fw::CommandLine::Action::Play:
        fw::StopSignals::install();
        return play(command);
    }
    return 2;
}
