#include "app/terminal/TerminalSession.h"

#include "app/Game.h"
#include "app/terminal/TerminalScreen.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/device/Device.h"
#include "scenes/Scenes.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace fw::terminal {

int playInTerminal(Game& game) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);
    // A long stall (a suspend, a slow terminal) counts as one short frame, not a jump.
    constexpr double kLongestFrame = 0.25;

    TerminalScreen screen;
    TerminalFrontEnd frontEnd(game.engine(), &game.adsNetwork());
    CellGrid grid(screen.width(), screen.height());
    auto last = Clock::now();
    while (true) {
        TerminalScreen::Input input = screen.poll();
        if (input.interrupted) {
            break;
        }
        if (input.suspend) {
            game.adsNetwork().appState().raise(platform::ads::AppState::Background);
            screen.suspend();
            game.adsNetwork().appState().raise(platform::ads::AppState::Foreground);
            last = Clock::now();
        }
        for (const Key& key : input.keys) {
            frontEnd.handle(key);
        }
        if (frontEnd.quitConfirmed() || game.device().quitRequested()) {
            break;
        }
        auto now = Clock::now();
        double dt = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
        last = now;
        frontEnd.beforeFrame(dt);
        game.frame(dt);
        if (input.resized || grid.width() != screen.width() || grid.height() != screen.height()) {
            grid.resize(screen.width(), screen.height());
        }
        frontEnd.draw(grid);
        screen.present(grid);
        std::this_thread::sleep_until(now + kFrame);
    }
    return 0;
}

int playGameInTerminal(const std::string& dataDir) {
    GameOptions options;
    options.dataDir = dataDir;
    Game game(options, registerScenes);
    game.start();
    return playInTerminal(game);
}

} // namespace fw::terminal
