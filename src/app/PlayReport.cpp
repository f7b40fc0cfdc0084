/*
 * Compares each frame with the one before and prints a stamped line for what changed. observe()
 * first handles a scene load left pending by the previous frame, then gathers the active panels,
 * reads the ad record and compares panel names with the last set. The ad record must be read
 * before a vanished cover is judged, because it sets the flag that tells whether an ad was shown.
 */
#include "app/PlayReport.h"

#include "app/SceneView.h"
#include "common/StoredKeys.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"

#include <cstdio>
#include <vector>

namespace fw {

namespace {

// The panel that covers the screen while a full-screen ad is asked for.
constexpr std::string_view kAdCover = "AdPanel";

bool startsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// "interstitial ca-app-pub-...": the kind without the unit id.
std::string adKindOf(const std::string& what) {
    // The longer kind has to come first: "rewarded interstitial" also starts with "rewarded" and
    // would be cut to that.
    for (std::string_view kind :
         {"rewarded interstitial", "interstitial", "rewarded", "app open", "banner"}) {
        if (startsWith(what, kind)) {
            return std::string(kind);
        }
    }
    return what;
}

} // namespace

void PlayReport::line(platform::Engine& engine, const std::string& text) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%9.2f  ", engine.time().unscaledTime());
    m_print(stamp + text);
}

void PlayReport::tell(platform::Engine& engine, const std::string& text) {
    line(engine, text);
}

void PlayReport::observe(platform::Engine& engine, platform::ads::AdsNetwork* network,
                         const SceneView& view) {
    // A load asked for in a frame takes effect at the start of the next one.
    if (m_loadPending) {
        sceneLoaded(engine);
    }
    // Remembered for the next call. The member starts out true, so the first call reports the
    // scene then active.
    m_loadPending = engine.scenes().loadPending();

    std::set<std::string> panels;
    for (const platform::SceneObject* panel : view.panels) {
        if (panel->activeInHierarchy()) {
            panels.insert(panel->name());
        }
    }
    if (network) {
        readAdNetwork(engine, *network);
    }
    // The ad cover went away without an ad behind it: the player saw none.
    if (m_panels.count(std::string(kAdCover)) && !panels.count(std::string(kAdCover)) &&
        !m_adShownUnderCover) {
        line(engine, "ad failed: none to show");
    }
    for (const std::string& name : panels) {
        if (m_panels.count(name)) {
            continue;
        }
        if (name == kAdCover) {
            // A flag left by an earlier ad must not count for a cover that has just come up.
            m_adShownUnderCover = false;
        }
        // Only the first appearance in a level counts as its completion; if the panel is hidden
        // and comes back, it is reported as an ordinary panel.
        if (name == "LevelCompletePanel" && m_level > 0 && !m_levelComplete) {
            m_levelComplete = true;
            m_leftCompletedLevel = false;
            ++m_levelsCompleted;
            char text[96];
            std::snprintf(text, sizeof text, "level %d complete in %.2f s", m_level,
                          engine.time().unscaledTime() - m_levelStart);
            line(engine, text);
        } else {
            line(engine, "panel " + name);
        }
    }
    // Keeps this frame's names for the next comparison, so a panel that stays up is reported once.
    m_panels.swap(panels);
}

void PlayReport::sceneLoaded(platform::Engine& engine) {
    platform::Scene& scene = engine.scenes().activeScene();
    m_sceneIndex = scene.buildIndex();
    // A cover that was still up when the scene changed is settled here, since clearing m_panels
    // hides it from the comparison in observe().
    if (m_panels.count(std::string(kAdCover)) && !m_adShownUnderCover) {
        line(engine, "ad failed: none to show");
    }
    m_panels.clear();
    const int coins = read(engine.prefs(), keys::Coin);
    // Must run before m_levelComplete and m_coinsAtStart are reset below. From 120 coins to 170 it
    // prints "coins 170 (+50)"; a loss gets its minus sign from to_string.
    if (m_levelComplete) {
        m_leftCompletedLevel = true;
        line(engine, "coins " + std::to_string(coins) + " (" + (coins >= m_coinsAtStart ? "+" : "") +
                         std::to_string(coins - m_coinsAtStart) + ")");
    }
    line(engine, "scene " + std::to_string(m_sceneIndex) + " " + scene.name());
    m_level = -1;
    m_levelComplete = false;
    if (engine.scenes().activeSceneIndex() == 2) {
        // The level the stored state asks for, as the level setup reads it.
        const int stored = read(engine.prefs(), keys::Level);
        // The stored level counts from 0 and the reported one from 1, so a valid 4 is level 5. A
        // value out of range falls back to level 1.
        m_level = (stored >= 0 && stored < keys::kLevelCount ? stored : 0) + 1;
        m_levelStart = engine.time().unscaledTime();
        m_coinsAtStart = coins;
        line(engine, "level " + std::to_string(m_level) + " started");
    }
}

void PlayReport::readAdNetwork(platform::Engine& engine, platform::ads::AdsNetwork& network) {
    platform::ads::CallLog& calls = network.callLog();
    for (const platform::ads::CallLogEntry& entry : calls.entries()) {
        const std::string& text = entry.text;
        if (startsWith(text, "opened ")) {
            m_adShownUnderCover = true;
            // 7 is the length of "opened ", as 15 below is that of "failed to open "; both must
            // change with their prefixes.
            line(engine, "ad shown: " + adKindOf(text.substr(7)));
        } else if (startsWith(text, "failed to open ")) {
            line(engine, "ad failed to show: " + adKindOf(text.substr(15)));
        }
    }
    // The program reads the network's record as it goes; nothing else keeps it.
    calls.clear();
}

} // namespace fw
