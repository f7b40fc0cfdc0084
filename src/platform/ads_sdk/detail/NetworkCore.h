#pragma once

#include "platform/ads_sdk/AdSize.h"
#include "platform/ads_sdk/AdTypes.h"
#include "platform/ads_sdk/CallLog.h"
#include "platform/ads_sdk/NetworkSettings.h"
#include "platform/ads_sdk/ScreenState.h"
#include "platform/ads_sdk/detail/EventQueue.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace fw::platform::ads {
class BannerView;
class FullScreenAd;
} // namespace fw::platform::ads

namespace fw::platform::ads::detail {

// What the ad server answered to one load: a filled ad or an error.
struct LoadOutcome {
    std::optional<ResponseInfo> response;
    std::optional<LoadAdError> error;
};

// The state of the simulated network behind AdsNetwork and the ad objects: the
// clock, the random source, pending deliveries, the loads in flight and the
// full-screen ad on screen. Ad objects hold it weakly, so an ad that outlives
// the network turns inert instead of dangling.
class NetworkCore : public std::enable_shared_from_this<NetworkCore> {
public:
    using LoadDone = std::function<void(const LoadOutcome&)>;
    using RewardCallback = std::function<void(const Reward&)>;
    using InitializationCallback = std::function<void(std::optional<InitializationStatus>)>;

    explicit NetworkCore(uint64_t seed);

    void update(int64_t realNowUs);
    int64_t nowUs() const { return m_nowUs; }
    void record(std::string text) { m_callLog.add(m_nowUs, std::move(text)); }
    // Runs the action on the next update, never inside the current call.
    void deliverSoon(std::function<void()> action) { m_events.schedule(m_nowUs, std::move(action)); }

    CallLog& callLog() { return m_callLog; }
    NetworkSettings& settings() { return m_settings; }
    ScreenMetrics& screen() { return m_screen; }
    RequestConfiguration& requestConfiguration() { return m_requestConfiguration; }

    void initialize(InitializationCallback onComplete);

    // Starts a load whose answer reaches onDone from a later update.
    void startLoad(AdKind kind, const std::string& adUnitId, const AdRequest& request, bool sizeValid,
                   LoadDone onDone);
    void setOffline(bool offline);
    bool offline() const { return m_offline; }
    void failNextLoad(LoadErrorCode code, std::string adUnitId);
    const LoadTally& loadTally() const { return m_loadTally; }

    bool canShow(const FullScreenAd& ad) const;
    void show(const std::shared_ptr<FullScreenAd>& ad, RewardCallback onReward);
    void failNextShow(ShowErrorCode code) { m_showFailures.push_back(code); }
    std::optional<ShowingAd> showingAd() const;
    bool closeShowingAd();

    void addBanner(const std::shared_ptr<BannerView>& view);
    std::vector<BannerState> banners() const;

private:
    enum class InitState { NotStarted, InProgress, Ready, Failed };

    struct InjectedError {
        LoadErrorCode code;
        std::string adUnitId; // empty: the next load of any unit
    };

    struct InFlightLoad {
        AdKind kind;
        std::string adUnitId;
        std::optional<LoadAdError> refusal; // decided when the load started
        bool connectionLost = false;
        LoadDone onDone;
    };

    struct OnScreen {
        std::shared_ptr<FullScreenAd> ad;
        int64_t shownAtUs = 0;
        int64_t closeDelayUs = 0;
        bool rewarding = false; // the rewarded kinds
        int64_t watchLengthUs = 0;
        bool rewardEarned = false;
        RewardCallback onReward;
    };

    std::optional<LoadAdError> refusalAtStart(AdKind kind, const std::string& adUnitId, bool sizeValid);
    std::optional<LoadErrorCode> takeInjectedError(const std::string& adUnitId);
    void completeLoad(uint64_t loadId);
    LoadOutcome answer(const InFlightLoad& load);
    ResponseInfo newResponse();
    void grantRewardIfWatched();
    std::optional<AdError> showRefusal(const FullScreenAd& ad);

    int64_t latencyUs(double seconds);
    double uniformUnit();
    int64_t uniformInt(int64_t low, int64_t high);

    int64_t m_nowUs = 0;
    std::mt19937_64 m_random;
    EventQueue m_events;
    CallLog m_callLog;
    NetworkSettings m_settings;
    ScreenMetrics m_screen;
    RequestConfiguration m_requestConfiguration;

    InitState m_initState = InitState::NotStarted;
    bool m_offline = false;
    std::deque<InjectedError> m_injectedErrors;
    std::map<uint64_t, InFlightLoad> m_inFlight;
    LoadTally m_loadTally;
    uint64_t m_nextLoadId = 1;

    std::deque<ShowErrorCode> m_showFailures;
    std::optional<OnScreen> m_onScreen;
    std::vector<std::weak_ptr<BannerView>> m_banners;
};

const FullScreenSettings& fullScreenSettings(const NetworkSettings& settings, AdKind kind);

} // namespace fw::platform::ads::detail
