#include "app/Game.h"

#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/ads_sdk/AdsNetworkSystem.h"
#include "platform/analytics_sdk/AnalyticsService.h"
#include "platform/analytics_sdk/AnalyticsSystem.h"
#include "platform/device/Device.h"
#include "platform/engine/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/FilePreferenceBackend.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceFlush.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/vehicle/MobileInput.h"

#include <system_error>

namespace fw {

Game::Game(GameOptions options, const SceneRegistration& registerScenes)
    : m_options(std::move(options)), m_engine(std::make_unique<platform::Engine>()) {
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
    registerSystems(dataDir);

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

// Every engine system of the game, in the order the frame steps them: the
// device (its back key lasts one frame), the ad network and the analytics
// service (they answer at the frame's start), physics, the settings that
// behaviours set and the front ends read, and last the preference flush, so
// whatever the frame stored is on disk before the next frame begins. The systems own the SDKs, so those
// outlive every behaviour that talks to them while the scenes are freed.
void Game::registerSystems(const std::filesystem::path& dataDir) {
    platform::Device& device = m_engine->addSystem<platform::Device>();
    device.persistentDataPath = dataDir;
    device.memoryMB = m_options.memoryMB;
    device.reachability = m_options.offline ? platform::NetworkReachability::NotReachable
                                            : platform::NetworkReachability::ViaLocalAreaNetwork;

    auto network = std::make_unique<platform::ads::AdsNetwork>(dataDir, m_options.seed, &log());
    network->settings().fillRate = m_options.adsFill;
    network->settings().latencySeconds = m_options.adsLatency;
    network->setOffline(m_options.offline);
    m_ads = network.get();
    m_engine->addSystem<platform::ads::AdsNetworkSystem>().own(std::move(network));

    auto analytics = std::make_unique<platform::analytics::AnalyticsService>(dataDir, &log());
    m_analytics = analytics.get();
    m_engine->addSystem<platform::analytics::AnalyticsSystem>().own(std::move(analytics));

    m_engine->addSystem<platform::PhysicsWorld>();
    m_engine->addSystem<platform::MobileInput>();
    m_engine->addSystem<platform::QualitySettings>();
    m_engine->addSystem<platform::RenderSettings>();
    m_engine->addSystem<platform::PreferenceFlush>(*m_prefs);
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
