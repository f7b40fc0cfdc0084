#pragma once

#include "app/Autoplay.h"
#include "app/Game.h"

#include <filesystem>
#include <functional>

namespace fw {

// What the program needs of the window face. Only the window program links one;
// the headless program has none and hands window games over to the window program.
struct WindowFace {
    // Whether a window can open here (a display is named and answers).
    std::function<bool()> available;
    // The whole game in a window from the splash; returns the exit code.
    std::function<int(const GameOptions&)> playGame;
    // `--autoplay --frames DIR`: the autopilot's game with pictures of the window's view.
    std::function<int(const AutoplaySettings&, const std::filesystem::path& dataDir,
                      const Game::SceneRegistration&, const AutoplayRun::Printer& print,
                      const AutoplayRun::Printer& problems)>
        autoplayWithPictures;
};

} // namespace fw
