#include "app/Game.h"

#include "ads/AdmobManager.h"
#include "menu/MainMenu.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/ads_sdk/AdsNetworkSystem.h"
#include "platform/analytics_sdk/AnalyticsService.h"
#include "platform/analytics_sdk/AnalyticsSystem.h"
#include "platform/device/Device.h"
#include "platform/engine/Log.h"
#include "platform/prefs/FilePreferenceBackend.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"

#include <system_error>

namespace fw {

namespace {

// The game keeps a few values for the life of its process (the menu's choices,
// whether the ad network was initialised). A Game is a fresh start of the
// program, with a new ad network, so these begin again as at process start;
// otherwise a second game in one process (tests, benchmarks) would play
// differently from the first.
void startProcessValuesAfresh() {
    AdmobManager::_isInitialized.reset();
    AdmobManager::DictUpdated = false;
    MainMenu::carNumber = 1;
    MainMenu::levelNo = 1;
    MainMenu::ModeNo = 0;
    MainMenu::SoundNo = 0;
}

} // namespace

Game::Game(GameOptions options, const SceneRegistration& registerScenes)
    : m_options(std::move(options)), m_engine(std::make_unique<platform::Engine>()) {
    startProcessValuesAfresh();
    if (m_options.onLog) {
        log().addListener(m_options.onLog);
    }
    const std::filesystem::path dataDir = prepareDataDir();
    if (dataDir.empty()) {
        m_prefs = std::make_unique<platform::PreferenceStore>(
            std::make_unique<platform::MemoryPreferenceBackend>(), &log());
    } else {
        m_prefs = std::make_unique<platform::PreferenceStore>(
            std::make_unique<platform::FilePreferenceBackend>(dataDir / "prefs.txt"), &log());
    }
    m_engine->setPrefs(*m_prefs);

    platform::Device& device = m_engine->system<platform::Device>();
    device.memoryMB = m_options.memoryMB;
    device.reachability = m_options.offline ? platform::NetworkReachability::NotReachable
                                            : platform::NetworkReachability::ViaLocalAreaNetwork;

    // The engine's systems own the SDKs, so they outlive every behaviour that
    // talks to them while the scenes are freed.
    auto network = std::make_unique<platform::ads::AdsNetwork>(dataDir, m_options.seed, &log());
    network->settings().fillRate = m_options.adsFill;
    network->settings().latencySeconds = m_options.adsLatency;
    network->setOffline(m_options.offline);
    m_ads = network.get();
    m_engine->system<platform::ads::AdsNetworkSystem>().own(std::move(network));

    auto analytics = std::make_unique<platform::analytics::AnalyticsService>(dataDir, &log());
    m_analytics = analytics.get();
    m_engine->system<platform::analytics::AnalyticsSystem>().own(std::move(analytics));

    if (registerScenes) {
        registerScenes(m_engine->scenes());
    }
}

Game::~Game() {
    close();
}

std::string Game::close() {
    if (m_closed) {
        return {};
    }
    m_closed = true;
    // Scenes go first: their behaviours may still write the store while they
    // are destroyed, and the store goes before the engine.
    m_engine->scenes().unloadAll();
    m_analytics->flush();
    m_prefs->save();
    if (m_dataDirUnusable) {
        return "progress not saved: the data folder " + m_options.dataDir.string() + " cannot be used";
    }
    if (m_prefs->dirty()) {
        return "progress not saved: the preferences could not be written to " +
               (m_options.dataDir / "prefs.txt").string();
    }
    return {};
}

void Game::start() {
    m_engine->scenes().loadScene(0);
}

void Game::frame(double realDtSeconds) {
    m_engine->frame(realDtSeconds);
}

platform::Device& Game::device() {
    return m_engine->system<platform::Device>();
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
        log().storageProblem(platform::LogLevel::Error, platform::StorageProblem::DataFolderUnusable,
                             "data folder " + m_options.dataDir.string() +
                                 " cannot be used; this game keeps its data in memory only");
        m_dataDirUnusable = true;
        return {};
    }
    return m_options.dataDir;
}

} // namespace fw
