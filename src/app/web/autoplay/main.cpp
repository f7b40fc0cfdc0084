// The headless game built for node: the same autopilot and log as the native
// `fieldwork --autoplay`, its data folder on the real file system.
#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/DataFolderLock.h"
#include "scenes/Scenes.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The line goes out by its length and not through a format string, so a percent sign in it prints
// as it stands.
void printLine(std::FILE* to, const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), to);
    std::fputc('\n', to);
}

// Each refusal in main ends with status 2 before play begins. The message goes to stderr, which
// keeps it out of the lines the run prints to stdout.
int refuse(const std::string& problem) {
    printLine(stderr, "fieldwork-autoplay: " + problem);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    fw::ParseResult parsed = fw::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.command) {
        return refuse(parsed.error);
    }
    const fw::CommandLine& command = *parsed.command;
    // A command that parses is still turned away here when it names a frames folder.
    if (command.action != fw::CommandLine::Action::Autoplay || !command.autoplay.framesDir.empty()) {
        return refuse("this build only plays headless: --autoplay [--seed N] [--levels N] [--data-dir D] ...");
    }
    // Declared outside the branch so that what it holds lasts until main returns, past the whole
    // run. Without a data folder it stays empty.
    fw::DataFolderLockResult locked;
    if (!command.dataDir.empty()) {
        locked = fw::DataFolderLock::acquire(command.dataDir);
        if (!locked.error.empty()) {
            return refuse(locked.error);
        }
    }
    auto print = [](const std::string& line) { printLine(stdout, line); };
    auto tell = [](const std::string& line) { printLine(stderr, "fieldwork: " + line); };
    const int status = fw::AutoplayRun::play(command.autoplay, command.dataDir, fw::registerScenes, print, tell);
    std::fflush(stdout);
    return status;
}
