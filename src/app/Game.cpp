#include "app/Game.h"

#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/ads_sdk/AdsNetworkSystem.h"
#include "platform/analytics_sdk/AnalyticsService.h"
#include "platform/analytics_sdk/AnalyticsSystem.h"
#include "platform/device/Device.h"
#include "platform/prefs/FilePreferenceBackend.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"

#include <system_error>

namespace fw {

Game::Game(GameOptions options, const SceneRegistration& registerScenes)
    : m_options(std::move(options)), m_engine(std::make_unique<Engine>()) {
    const std::filesystem::path dataDir = prepareDataDir();
    if (dataDir.empty()) {
        m_prefs = std::make_unique<PreferenceStore>(std::make_unique<MemoryPreferenceBackend>(), &log());
    } else {
        m_prefs = std::make_unique<PreferenceStore>(
            std::make_unique<FilePreferenceBackend>(dataDir / "prefs.txt"), &log());
    }
    m_engine->setPrefs(*m_prefs);

    Device& device = m_engine->system<Device>();
    device.memoryMB = m_options.memoryMB;
    device.reachability =
        m_options.offline ? NetworkReachability::NotReachable : NetworkReachability::ViaLocalAreaNetwork;

    m_ads = std::make_unique<ads::AdsNetwork>(dataDir, m_options.seed, &log());
    m_ads->settings().fillRate = m_options.adsFill;
    m_ads->settings().latencySeconds = m_options.adsLatency;
    m_ads->setOffline(m_options.offline);
    m_engine->system<ads::AdsNetworkSystem>().attach(m_ads.get());

    m_analytics = std::make_unique<analytics::AnalyticsService>(dataDir, &log());
    m_engine->system<analytics::AnalyticsSystem>().attach(m_analytics.get());

    if (registerScenes) {
        registerScenes(m_engine->scenes());
    }
}

Game::~Game() {
    // Scenes go first: their behaviours may still talk to the ad network, the
    // analytics service and the store while they are destroyed.
    m_engine->scenes().unloadAll();
    m_engine->system<ads::AdsNetworkSystem>().attach(nullptr);
    m_engine->system<analytics::AnalyticsSystem>().attach(nullptr);
    m_analytics->flush();
    m_analytics.reset();
    m_ads.reset();
    m_prefs->save();
}

void Game::start() {
    m_engine->scenes().loadScene(0);
}

void Game::frame(double realDtSeconds) {
    m_engine->frame(realDtSeconds);
}

Device& Game::device() {
    return m_engine->system<Device>();
}

// A data folder that cannot be made (a file in its place, no rights) does not
// stop the game: it plays with everything in memory and says so.
std::filesystem::path Game::prepareDataDir() {
    if (m_options.dataDir.empty()) {
        return {};
    }
    std::error_code error;
    std::filesystem::create_directories(m_options.dataDir, error);
    if (error || !std::filesystem::is_directory(m_options.dataDir, error)) {
        log().error("data folder " + m_options.dataDir.string() +
                    " cannot be used; this game keeps its data in memory only");
        return {};
    }
    return m_options.dataDir;
}

} // namespace fw
