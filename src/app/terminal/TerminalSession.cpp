#include "app/terminal/TerminalSession.h"

#include "app/Game.h"
#include "app/InteractiveGame.h"
#include "app/StopSignals.h"
#include "app/terminal/TerminalScreen.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/device/Device.h"
#include "platform/engine/Log.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <set>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fw::terminal {

namespace {

// Shows each kind of storage failure once, and every link the game opens.
class Notices {
public:
    // Problems met before the screen opened (a damaged file set aside at load) are shown as well.
    Notices(Game& game, TerminalFrontEnd& frontEnd) : m_game(game), m_frontEnd(frontEnd) {
        for (const platform::LogEntry& entry : game.log().entries()) {
            heard(entry);
        }
        m_listener = game.log().addListener([this](const platform::LogEntry& entry) { heard(entry); });
    }
    ~Notices() { m_game.log().removeListener(m_listener); }
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;

    void afterFrame() {
        // A link is said when it is handed on, and again if its opener fails
        // later; the address stays on the line, to be copied by hand.
        const platform::Device& device = m_game.device();
        const std::vector<std::string>& problems = device.linkProblems();
        for (size_t link = 0; link < problems.size(); ++link) {
            const bool fresh = link >= m_linkProblemsShown.size();
            if (fresh) {
                m_linkProblemsShown.emplace_back();
            }
            if (fresh || problems[link] != m_linkProblemsShown[link]) {
                m_linkProblemsShown[link] = problems[link];
                const std::string& url = device.openedLinks()[link];
                m_frontEnd.showNotice(problems[link].empty() ? "Opening " + url : "! " + url + ": " + problems[link]);
            }
        }
    }

private:
    void heard(const platform::LogEntry& entry) {
        if (entry.storage != platform::StorageProblem::None && m_shownKinds.insert(entry.storage).second) {
            m_frontEnd.showNotice("! " + entry.text);
        }
        if (entry.storage == platform::StorageProblem::PreferencesNotSaved ||
            entry.storage == platform::StorageProblem::DataFolderUnusable) {
            m_frontEnd.progressNotSaved();
        }
    }

    Game& m_game;
    TerminalFrontEnd& m_frontEnd;
    int m_listener = 0;
    std::set<platform::StorageProblem> m_shownKinds;
    std::vector<std::string> m_linkProblemsShown; // per opened link, as last shown
};

} // namespace

int playInTerminal(Game& game) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);
    // A long stall (a suspend, a slow terminal) counts as one short frame, not a jump.
    constexpr double kLongestFrame = 0.25;

    TerminalScreen screen;
    TerminalFrontEnd frontEnd(game.engine(), &game.adsNetwork());
    Notices notices(game, frontEnd);
    CellGrid grid(screen.width(), screen.height());
    auto last = Clock::now();
    while (StopSignals::caught() == 0) {
        TerminalScreen::Input input = screen.poll();
        if (input.interrupted) {
            return 128 + SIGINT;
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
            return 0;
        }
        auto now = Clock::now();
        double dt = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
        last = now;
        frontEnd.beforeFrame(dt);
        game.frame(dt);
        notices.afterFrame();
        if (input.resized || grid.width() != screen.width() || grid.height() != screen.height()) {
            grid.resize(screen.width(), screen.height());
        }
        frontEnd.draw(grid);
        screen.present(grid);
        std::this_thread::sleep_until(now + kFrame);
    }
    return StopSignals::exitCode();
}

std::string terminalProblem() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        return "there is no terminal to play in";
    }
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0' || std::string_view(term) == "dumb") {
        return std::string("the terminal (TERM=") + (term ? term : "") +
               ") cannot place the cursor to draw the game";
    }
    int status = 0;
    if (setupterm(term, STDOUT_FILENO, &status) != OK) {
        return std::string("the terminal type TERM=") + term + " is not known here";
    }
    const char* cursorAddress = tigetstr("cup");
    const bool addressable = cursorAddress != nullptr && cursorAddress != reinterpret_cast<const char*>(-1);
    del_curterm(cur_term);
    if (!addressable) {
        return std::string("the terminal (TERM=") + term + ") cannot place the cursor to draw the game";
    }
    return {};
}

int playGameInTerminal(const GameOptions& options) {
    return playInteractively(options, playInTerminal);
}

} // namespace fw::terminal
