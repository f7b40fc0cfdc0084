#pragma once

// Whole games played by the autopilot with a look at every frame: what the
// preference store holds after it, and a hook before it to change the world
// (ad faults, the network, the device). Shared by the reliability tests and the soak.

#include "app/Autopilot.h"
#include "app/Autoplay.h"
#include "app/Game.h"
#include "app/PlayReport.h"
#include "common/StoredKeys.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/Scenes.h"

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fw {

// What makes a stored value valid, key by key, as the game's readers expect it.
// Keys the game does not know are not judged.
inline std::string invalidStoredValue(const platform::PreferenceEntry& entry) {
    const std::string& name = entry.name;
    const auto* i = std::get_if<int32_t>(&entry.value);
    const auto* f = std::get_if<float>(&entry.value);
    const auto* s = std::get_if<std::string>(&entry.value);
    auto intIn = [&](int low, int high) -> std::string {
        if (!i) {
            return "\"" + name + "\" is not an int";
        }
        return *i < low || *i > high ? "\"" + name + "\" " + std::to_string(*i) + " is outside " +
                                           std::to_string(low) + ".." + std::to_string(high)
                                     : "";
    };
    auto oneOf = [&](std::set<std::string> allowed) -> std::string {
        if (!s) {
            return "\"" + name + "\" is not a string";
        }
        return allowed.contains(*s) ? "" : "\"" + name + "\" \"" + *s + "\" is not an allowed value";
    };
    if (name == "Level") {
        return intIn(0, keys::kLevelCount - 1);
    }
    if (name == "UnlockedLevel") {
        return intIn(1, keys::kLevelCount + 1);
    }
    if (name == "Coin" || name == "levels" || name == "levelsTwo" || name == "LevelNo") {
        return intIn(0, INT32_MAX);
    }
    if (name == "Tractor") {
        return intIn(0, 2);
    }
    if (name == "Truck1" || name == "Truck2" || name == "Night" || name == "Rain" || name == "Thunder" ||
        name == "ProfilePanel" || name == "AdsRemoved" || name == "control" || name == "BuyCar2" ||
        name == "BuyCar3") {
        return intIn(0, 1);
    }
    if (name == "Control") {
        return oneOf({"SteeringWheel", "TouchScreen", "Gyro"});
    }
    if (name == "Weather") {
        return oneOf({"Day", "Night", "Rain", "Thunder"});
    }
    if (name == "volume") {
        return f && std::isfinite(*f) && *f >= 0 && *f <= 1 ? "" : "\"volume\" is not a float in 0..1";
    }
    return {};
}

// A game the autopilot plays to its goal frame by frame. After every frame it
// notes each stored value the frame changed that is not valid, and whether
// "UnlockedLevel" went down.
class ReliabilityPlay {
public:
    using FrameHook = std::function<void(Game&, int64_t frame)>;

    static constexpr int64_t kSettleFrames = AutoplayRun::kSettleFrames;

    // Where the game starts: the splash as the program does, or straight in the
    // gameplay scene with whatever the store holds, as if the menu had been passed.
    enum class Start { Splash, Gameplay };

    ReliabilityPlay(GameOptions options, int levels, Start start = Start::Splash)
        : m_game(std::move(options), registerScenes), m_levels(levels), m_start(start) {
        m_before = snapshot();
    }

    // Plays until the goal (the asked levels, or through the last level and back
    // to the main menu with 0) or until nothing has moved on for the give-up time.
    // True when the goal was reached.
    bool play(const FrameHook& beforeFrame = {}) {
        PlayReport report([this](const std::string& line) { lines.push_back(line); });
        if (m_start == Start::Splash) {
            m_game.start();
        } else {
            m_game.engine().scenes().loadScene(2);
        }
        int settle = -1;
        int completedAtProgress = 0;
        int sceneAtProgress = -1;
        double lastProgress = 0;
        for (int64_t frame = 0; settle != 0; ++frame) {
            if (beforeFrame) {
                beforeFrame(m_game, frame);
            }
            m_autopilot.act(m_game.engine(), &m_game.adsNetwork());
            m_game.step();
            for (const std::string& event : m_autopilot.takeEvents()) {
                report.tell(m_game.engine(), event);
            }
            report.observe(m_game.engine(), &m_game.adsNetwork(), m_autopilot.view());
            checkWrites();
            levelsCompleted = report.levelsCompleted();
            if (settle > 0) {
                --settle;
                continue;
            }
            const bool reached =
                report.leftCompletedLevel() &&
                (m_levels > 0 ? report.levelsCompleted() >= m_levels : report.activeScene() == 1);
            if (reached) {
                m_autopilot.setPressing(false);
                settle = kSettleFrames;
                continue;
            }
            if (report.levelsCompleted() != completedAtProgress || report.activeScene() != sceneAtProgress) {
                completedAtProgress = report.levelsCompleted();
                sceneAtProgress = report.activeScene();
                lastProgress = m_game.gameTime();
            } else if (m_game.gameTime() - lastProgress > AutoplayRun::kGiveUpSeconds) {
                lines.push_back("gave up: no progress");
                return false;
            }
        }
        return true;
    }

    Game& game() { return m_game; }

    std::vector<std::string> lines;     // what the game showed, as the autoplay prints it
    std::vector<std::string> badWrites; // each invalid value a frame stored, with the frame
    int levelsCompleted = 0;

    std::string transcript() const {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        return text;
    }

private:
    platform::PreferenceMap snapshot() {
        platform::PreferenceMap map;
        for (platform::PreferenceEntry& entry : m_game.prefs().entries()) {
            map.emplace(std::move(entry.name), std::move(entry.value));
        }
        return map;
    }

    void checkWrites() {
        platform::PreferenceMap now = snapshot();
        for (const auto& [name, value] : now) {
            const auto was = m_before.find(name);
            if (was != m_before.end() && platform::samePreferenceValue(was->second, value)) {
                continue;
            }
            const std::string frame = " (frame " + std::to_string(m_game.engine().frameNumber()) + ")";
            if (std::string bad = invalidStoredValue({name, value}); !bad.empty()) {
                badWrites.push_back(bad + frame);
            }
            if (name == "UnlockedLevel" && was != m_before.end() && std::get_if<int32_t>(&was->second) &&
                std::get_if<int32_t>(&value) && std::get<int32_t>(value) < std::get<int32_t>(was->second)) {
                badWrites.push_back("\"UnlockedLevel\" went down" + frame);
            }
        }
        m_before = std::move(now);
    }

    Game m_game;
    Autopilot m_autopilot;
    int m_levels;
    Start m_start;
    platform::PreferenceMap m_before;
};

} // namespace fw
