#pragma once

#include "app/Autoplay.h"
#include "common/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/FilePreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/Scenes.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fw {

// What one headless game printed and how it ended.
struct AutoplayOutcome {
    int exitCode = -1;
    std::vector<std::string> lines; // the summary line last

    // Every line but the summary, whose wall time differs from run to run.
    std::vector<std::string> played() const {
        return lines.empty() ? lines : std::vector<std::string>(lines.begin(), lines.end() - 1);
    }
    bool printed(const std::string& text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

inline AutoplayOutcome autoplay(const std::filesystem::path& dataDir, AutoplaySettings settings = {}) {
    AutoplayOutcome outcome;
    outcome.exitCode = AutoplayRun::play(settings, dataDir, registerScenes,
                                         [&](const std::string& line) { outcome.lines.push_back(line); });
    return outcome;
}

// The data folder's preferences as a later start would read them.
inline std::unique_ptr<platform::PreferenceStore> storedPrefs(const std::filesystem::path& dataDir) {
    return std::make_unique<platform::PreferenceStore>(
        std::make_unique<platform::FilePreferenceBackend>(dataDir / "prefs.txt"));
}

// A player's progress as it stands just before level `number` (1-based): the
// earlier levels done and paid for, the profile page behind them.
inline void storeProgressBefore(const std::filesystem::path& dataDir, int number) {
    std::filesystem::create_directories(dataDir);
    auto prefs = storedPrefs(dataDir);
    write(*prefs, keys::ProfilePanel, 1);
    write(*prefs, keys::UnlockedLevel, number);
    write(*prefs, keys::Level, number - 1);
    write(*prefs, keys::Coin, 500 * (number - 1));
    prefs->save();
}

// Whether the gameplay scene lays out level `number` yet (its root holds objects).
inline bool levelBuilt(int number) {
    test::TestEngine world{test::Physics::With};
    platform::Engine& engine = world.engine;
    registerScenes(engine.scenes());
    engine.scenes().loadScene(2);
    engine.scenes().applyPendingLoad();
    const platform::SceneObject* root = engine.scenes().activeScene().find("Level" + std::to_string(number));
    return root && root->childCount() > 0;
}

} // namespace fw
