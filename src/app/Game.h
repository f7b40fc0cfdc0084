#pragma once

#include "platform/engine/Engine.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fw {

namespace platform {
struct LogEntry;
class Device;
class PreferenceStore;
} // namespace platform
namespace platform::ads {
class AdsNetwork;
}
namespace platform::analytics {
class AnalyticsService;
}

// How the program sets up one game: where it keeps its data and how the
// simulated device and ad network behave.
struct GameOptions {
    std::filesystem::path dataDir; // preferences, consent answer, analytics events; empty: memory only
    uint64_t seed = 1;
    bool offline = false;
    int memoryMB = 4096;
    double adsFill = 1.0;    // chance that an ad load fills, test units included
    double adsLatency = 0.5; // real seconds from an ad load to its answer
    // Hears every log entry from the first on, those of loading the data folder included.
    std::function<void(const platform::LogEntry&)> onLog;
};

// One running game: the engine with its scenes and its systems (registered, in
// their stepping order, by registerSystems), the preference store in the
// data folder, the simulated ads network and analytics service stepped by their
// engine systems, and the device as the options describe it. Front ends and the
// autopilot drive it frame by frame, with a fixed step or measured time.
class Game {
public:
    using SceneRegistration = std::function<void(platform::SceneManager&)>;

    Game(GameOptions options, const SceneRegistration& registerScenes);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Asks for scene 0; the next frame loads it.
    void start();
    // One frame of the given real time (a front end's measured frame time).
    void frame(double realDtSeconds);
    // One frame of the fixed step.
    void step() { frame(platform::kFixedFrameSeconds); }

    platform::Engine& engine() { return *m_engine; }
    platform::Log& log() { return m_engine->log(); }
    platform::PreferenceStore& prefs() { return *m_prefs; }
    platform::ads::AdsNetwork& adsNetwork() { return *m_ads; }
    platform::analytics::AnalyticsService& analytics() { return *m_analytics; }
    platform::Device& device();
    const GameOptions& options() const { return m_options; }

    // Ends the game as the program ends it: the scenes go, and everything is
    // saved. Returns what could not be saved of the player's progress (an
    // unusable data folder, a failing disk), or nothing when all is on disk or
    // the game keeps no data folder. Later calls (and the destructor) do nothing more.
    std::string close();

    // Real seconds the engine has run.
    double gameTime() const { return m_engine->time().unscaledTime(); }
    int activeScene() const { return m_engine->scenes().activeSceneIndex(); }

private:
    std::filesystem::path prepareDataDir();
    void registerSystems(const std::filesystem::path& dataDir);

    GameOptions m_options;
    std::unique_ptr<platform::Engine> m_engine;
    std::unique_ptr<platform::PreferenceStore> m_prefs;
    platform::ads::AdsNetwork* m_ads = nullptr;                   // owned by its engine system
    platform::analytics::AnalyticsService* m_analytics = nullptr; // owned by its engine system
    bool m_dataDirUnusable = false;
    bool m_closed = false;
};

} // namespace fw
