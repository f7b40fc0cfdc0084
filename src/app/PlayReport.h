#pragma once

#include <functional>
#include <set>
#include <string>

namespace fw {

namespace platform {
class Engine;
} // namespace platform
struct SceneView;
namespace platform::ads {
class AdsNetwork;
}

// Turns what happens in a game into the lines a player would tell: scene
// loads, the start of a level, pages and panels as they come up, the end of a
// level with its time, the coins it paid, and each full-screen ad shown or
// failed. Each line starts with the game's real clock, so two runs with one
// seed print the same lines.
class PlayReport {
public:
    using Printer = std::function<void(const std::string&)>;

    explicit PlayReport(Printer print) : m_print(std::move(print)) {}

    // After each frame: what the frame changed. `view` is what the player saw last.
    void observe(platform::Engine& engine, platform::ads::AdsNetwork* network, const SceneView& view);
    // A line of the player's own doing (from the autopilot).
    void tell(platform::Engine& engine, const std::string& text);

    int levelsCompleted() const { return m_levelsCompleted; }
    // A scene load has happened since the last level was completed.
    bool leftCompletedLevel() const { return m_leftCompletedLevel; }
    int activeScene() const { return m_sceneIndex; }

private:
    void sceneLoaded(platform::Engine& engine);
    void readAdNetwork(platform::Engine& engine, platform::ads::AdsNetwork& network);
    void line(platform::Engine& engine, const std::string& text);

    Printer m_print;
    int m_sceneIndex = -1;
    bool m_loadPending = true;
    std::set<std::string> m_panels;
    int m_level = -1; // 1-based number of the level being played, -1 outside levels
    double m_levelStart = 0;
    bool m_levelComplete = false;
    int m_coinsAtStart = 0;
    int m_levelsCompleted = 0;
    bool m_adShownUnderCover = false;
    bool m_leftCompletedLevel = false;
};

} // namespace fw
