#pragma once

#include "app/CommandLine.h"
#include "app/Game.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace fw {

// The game set up as the command line's settings say, on `dataDir` (empty: memory).
GameOptions gameOptions(const AutoplaySettings& settings, const std::filesystem::path& dataDir);

// A whole headless game: the autopilot plays from whatever the data folder
// holds until the asked number of levels is completed (by default through the
// last level and back to the main menu). Every line goes to `print`; the last
// one is the summary "game time <G> s, wall time <W> s, <R>x real time".
// Without a data folder the game plays on a store in memory and says so first.
// Every failure to keep the player's data goes to `problems` (to `print` when
// none is given) as it happens, quiet or not, and progress that could not be
// saved is said in a line after the summary. Returns the program's exit code:
// 0 when the goal was reached and everything saved, 1 when the autopilot gave
// up or progress could not be saved, 128 + the signal when a stop signal ended it.
struct AutoplayRun {
    using Printer = std::function<void(const std::string&)>;
    // Called after every frame (a picture recorder, for one).
    using FrameObserver = std::function<void(Game&)>;

    // A game that makes no progress for this long (game time) is given up.
    static constexpr double kGiveUpSeconds = 30.0 * 60.0;
    // Frames played after the goal so the last scene settles before the end.
    static constexpr int kSettleFrames = 60;

    static int play(const AutoplaySettings& settings, const std::filesystem::path& dataDir,
                    const Game::SceneRegistration& registerScenes, const Printer& print,
                    const Printer& problems = {}, const FrameObserver& afterFrame = {});

    // The end of a run whose lines went to `out`: lines that could not all be
    // written (a full disk, a device that takes nothing) turn `exitCode` 0 into
    // 1, said on `err` (where that still works).
    static int endOfReport(std::FILE* out, std::FILE* err, int exitCode);
};

} // namespace fw
