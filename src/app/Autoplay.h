#pragma once

#include "app/CommandLine.h"
#include "app/Game.h"

#include <filesystem>
#include <functional>
#include <string>

namespace fw {

// A whole headless game: the autopilot plays from whatever the data folder
// holds until the asked number of levels is completed (by default through the
// last level and back to the main menu). Every line goes to `print`; the last
// one is the summary "game time <G> s, wall time <W> s, <R>x real time".
// Returns the program's exit code: 0 when the goal was reached, 1 when the
// autopilot gave up.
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
                    const FrameObserver& afterFrame = {});
};

} // namespace fw
