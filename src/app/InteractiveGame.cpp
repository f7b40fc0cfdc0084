/*
 * Runs one game through a front end, collecting storage problems from its log on the way, and
 * settles the exit code after the game is closed.
 */
#include "app/InteractiveGame.h"

#include "platform/device/Device.h"
#include "platform/engine/Log.h"
#include "scenes/Scenes.h"

#include <cstdio>
#include <string>
#include <vector>

namespace fw {

int playInteractively(const GameOptions& options, const std::function<int(Game&)>& frontEnd) {
    // Declared before the game so that it outlives it: the log listener keeps a reference to it.
    std::vector<std::string> problems;
    GameOptions withProblems = options;
    withProblems.onLog = [&problems, heard = options.onLog](const platform::LogEntry& entry) {
        if (entry.storage != platform::StorageProblem::None) {
            problems.push_back(entry.text);
        }
        if (heard) {
            heard(entry);
        }
    };
    Game game(withProblems, registerScenes);
    game.device().launchLinks = true;
    game.start();
    int exitCode = frontEnd(game);
    const std::string unsaved = game.close();
    // The screen is gone: what the front end showed is said again where it stays.
    for (const std::string& problem : problems) {
        std::fprintf(stderr, "fieldwork: %s\n", problem.c_str());
    }
    if (!unsaved.empty()) {
        std::fprintf(stderr, "fieldwork: %s\n", unsaved.c_str());
        // A failure code from the front end is kept; only a 0 is replaced.
        exitCode = exitCode == 0 ? 1 : exitCode;
    }
    return exitCode;
}

} // namespace fw
