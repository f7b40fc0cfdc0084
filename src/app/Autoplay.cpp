/*
 * Plays one headless game from start to saved end and turns the outcome into an exit code. Each
 * pass of the loop lets the autopilot act, steps the game, then feeds the autopilot's events and
 * the new state to the report, whose counters decide whether to go on. The loop ends on a stop
 * signal, on the goal plus some settling frames, or after too long without progress. The summary
 * and the closing save follow in all three cases.
 */
#include "app/Autoplay.h"

#include "app/Autopilot.h"
#include "app/PlayReport.h"
#include "app/StopSignals.h"
#include "platform/engine/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace fw {

namespace {

std::string summary(double gameSeconds, double wallSeconds) {
    // A wall time of zero would divide by zero, so the ratio is then given as 0. For example, 600
    // s of game time in 2 s of wall time prints as 300x.
    const double ratio = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
    char text[128];
    std::snprintf(text, sizeof text, "game time %.2f s, wall time %.3f s, %.0fx real time", gameSeconds,
                  wallSeconds, ratio);
    return text;
}

} // namespace

GameOptions gameOptions(const AutoplaySettings& settings, const std::filesystem::path& dataDir) {
    // The level goal and quietness are not passed on: play() applies those itself.
    GameOptions options;
    options.dataDir = dataDir;
    options.seed = settings.seed;
    options.offline = settings.offline;
    options.memoryMB = settings.memoryMB;
    options.adsFill = settings.adsFill;
    options.adsLatency = settings.adsLatency;
    return options;
}

int AutoplayRun::play(const AutoplaySettings& settings, const std::filesystem::path& dataDir,
                      const Game::SceneRegistration& registerScenes, const Printer& print,
                      const Printer& problems, const FrameObserver& afterFrame) {
    // The wall clock is read for the summary only; the game runs on fixed steps.
    const auto wallStart = std::chrono::steady_clock::now();
    // Quiet silences the report's lines alone; the stop, give-up and summary lines go straight to
    // print.
    const Printer quietOrNot = settings.quiet ? Printer([](const std::string&) {}) : print;

    const Printer& tellProblem = problems ? problems : print;
    if (dataDir.empty()) {
        print("playing on a store in memory: nothing is kept (--data-dir D plays on the game kept in D)");
    }
    GameOptions options = gameOptions(settings, dataDir);
    options.onLog = [&](const platform::LogEntry& entry) {
        if (entry.storage != platform::StorageProblem::None) {
            tellProblem(entry.text);
        }
    };
    Game game(options, registerScenes);
    Autopilot autopilot;
    PlayReport report(quietOrNot);
    game.start();

    int exitCode = 0;
    // Below zero the goal is still ahead; above zero it counts down the frames left; zero ends the
    // loop. With kSettleFrames at 60, exactly 60 more frames run after the goal, unless a signal
    // cuts them short.
    int settle = -1;
    int completedAtLastProgress = 0;
    int sceneAtLastProgress = -1;
    double lastProgress = 0;
    while (settle != 0) {
        if (StopSignals::caught() != 0) {
            print("stopped by signal " + std::to_string(StopSignals::caught()));
            exitCode = StopSignals::exitCode();
            break;
        }
        autopilot.act(game.engine(), &game.adsNetwork());
        game.step();
        if (afterFrame) {
            afterFrame(game);
        }
        for (const std::string& event : autopilot.takeEvents()) {
            report.tell(game.engine(), event);
        }
        report.observe(game.engine(), &game.adsNetwork(), autopilot.view());

        if (settle > 0) {
            --settle;
            continue;
        }
        const bool goalReached =
            report.leftCompletedLevel() &&
            (settings.levels > 0 ? report.levelsCompleted() >= settings.levels : report.activeScene() == 1);
        if (goalReached) {
            autopilot.setPressing(false);
            settle = kSettleFrames;
            continue;
        }
        // A newly completed level or a change of scene restarts the give-up clock, which runs on
        // game time, so a slow machine does not give up sooner.
        if (report.levelsCompleted() != completedAtLastProgress ||
            report.activeScene() != sceneAtLastProgress) {
            completedAtLastProgress = report.levelsCompleted();
            sceneAtLastProgress = report.activeScene();
            lastProgress = game.gameTime();
        } else if (game.gameTime() - lastProgress > kGiveUpSeconds) {
            char text[96];
            std::snprintf(text, sizeof text, "autopilot gave up: no progress for %.0f s", kGiveUpSeconds);
            print(text);
            exitCode = 1;
            break;
        }
    }
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    print(summary(game.gameTime(), wallSeconds));
    if (std::string unsaved = game.close(); !unsaved.empty()) {
        tellProblem(unsaved);
        // A nonzero code from a signal or from giving up is kept, as it tells why the run ended.
        exitCode = exitCode == 0 ? 1 : exitCode;
    }
    return exitCode;
}

int AutoplayRun::endOfReport(std::FILE* out, std::FILE* err, int exitCode) {
    errno = 0;
    const bool flushed = std::fflush(out) == 0;
    const int error = errno;
    // The stream's error flag stays set after an earlier failed write, so it is checked even when
    // this last flush succeeds; errno is then usually 0 and no reason is added.
    if (flushed && !std::ferror(out)) {
        return exitCode;
    }
    std::fprintf(err, "fieldwork: the report could not be written%s%s\n", error != 0 ? ": " : "",
                 error != 0 ? std::strerror(error) : "");
    return exitCode == 0 ? 1 : exitCode;
}

} // namespace fw
