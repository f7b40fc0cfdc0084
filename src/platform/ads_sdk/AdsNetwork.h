#pragma once

#include "platform/ads_sdk/AdSize.h"
#include "platform/ads_sdk/AdTypes.h"
#include "platform/ads_sdk/AppStateNotifier.h"
#include "platform/ads_sdk/BannerView.h"
#include "platform/ads_sdk/CallLog.h"
#include "platform/ads_sdk/ConsentInformation.h"
#include "platform/ads_sdk/FullScreenAd.h"
#include "platform/ads_sdk/NetworkSettings.h"
#include "platform/ads_sdk/ScreenState.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fw::platform {
class Log;
}

namespace fw::platform::ads {

class AdsNetwork;

namespace detail {
class NetworkCore;
std::shared_ptr<NetworkCore> coreOf(AdsNetwork& network);
} // namespace detail

// The simulated mobile ads network. The program creates one and hands the game a
// pointer to it. Everything happens on the main thread: update(), called once a
// frame with the engine's real clock, delivers load answers and ad events in a
// fixed order, and the seed makes every random choice repeatable.
//
// The first group of operations is what a real SDK offers the game; the second
// lets the program, front ends and tests steer the simulation.
class AdsNetwork {
public:
    using InitializationCallback = std::function<void(std::optional<InitializationStatus>)>;

    // dataFolder keeps the consent answer; an empty path keeps it in memory only.
    AdsNetwork(const std::filesystem::path& dataFolder, uint64_t seed, Log* log = nullptr);
    ~AdsNetwork();
    AdsNetwork(const AdsNetwork&) = delete;
    AdsNetwork& operator=(const AdsNetwork&) = delete;

    void update(int64_t realNowUs);
    int64_t nowUs() const;

    // Calls back from a later update with the adapter states, or with nothing
    // when initialisation failed.
    void initialize(InitializationCallback onComplete);
    void setRequestConfiguration(const RequestConfiguration& configuration);
    const RequestConfiguration& requestConfiguration() const;
    void setPauseAppOnBackground(bool pause);
    bool pauseAppOnBackground() const { return m_pauseAppOnBackground; }
    // The simulation always delivers on the main thread; the choice is kept so
    // the program and tests can see what the game asked for.
    void setRaiseAdEventsOnMainThread(bool onMainThread);
    bool raiseAdEventsOnMainThread() const { return m_raiseAdEventsOnMainThread; }
    ConsentInformation& consent() { return *m_consent; }
    AppStateNotifier& appState() { return *m_appState; }

    NetworkSettings& settings();
    void setOffline(bool offline);
    bool offline() const;
    // The next load (of that unit only, when an id is given) fails with the code.
    void failNextLoad(LoadErrorCode code, std::string adUnitId = {});
    // The next show of a full-screen ad fails to open with the code.
    void failNextShow(ShowErrorCode code = ShowErrorCode::InternalError);
    void setScreen(const ScreenMetrics& screen);
    const ScreenMetrics& screen() const;

    std::optional<ShowingAd> showingAd() const;
    // Closes the full-screen ad on screen; false when there is none or it may not
    // be closed yet.
    bool closeShowingAd();
    std::vector<BannerState> banners() const;

    // Loads answered so far: filled, unfilled by the fill rate, failed otherwise.
    const LoadTally& loadTally() const;

    const CallLog& callLog() const;
    CallLog& callLog();

private:
    friend std::shared_ptr<detail::NetworkCore> detail::coreOf(AdsNetwork& network);

    std::shared_ptr<detail::NetworkCore> m_core;
    std::unique_ptr<ConsentInformation> m_consent;
    std::unique_ptr<AppStateNotifier> m_appState;
    bool m_pauseAppOnBackground = false;
    bool m_raiseAdEventsOnMainThread = false;
};

} // namespace fw::platform::ads
