#pragma once

#include "ads/AdUnits.h"
#include "platform/ads_sdk/AdTypes.h"
#include "platform/ads_sdk/BannerView.h"
#include "platform/ads_sdk/FullScreenAd.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineValue.h"
#include "platform/engine/Handle.h"

#include <any>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {

namespace platform::ads {
class AdsNetwork;
class ConsentInformation;
} // namespace platform::ads

class FirebaseRemoteConfigHandler;

// Owns every ad unit of the game on the ad network: start-up (unit ids, the
// low-memory rule, consent, initialisation, the staggered first loads), one
// banner per banner unit, and one loaded-ad slot per full-screen unit. The ads
// controller is its only caller; the network is reached through the engine's
// AdsNetworkSystem.
//
// Index guard: every operation that takes a unit index checks it against the
// lists it reads, so no caller can make it read or write past a list's end.
class AdmobManager : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    AdmobManager();
    AdmobManager(const AdmobManager&) = delete;
    AdmobManager& operator=(const AdmobManager&) = delete;

    FirebaseRemoteConfigHandler* _firebaseRemoteConfigHandler = nullptr;
    static platform::EngineValue<bool> DictUpdated;
    // The consent component; when the scene leaves it empty, the network's own is used.
    platform::ads::ConsentInformation* _consentController = nullptr;
    std::vector<Action> FullScreenAd_Shown;
    std::vector<Action> FullScreenAd_Closed;
    bool _UseMediation = false;
    bool _UseRemoteConfig = false;
    bool _TestMode = true;
    bool StopShowingAdsOnLowEndDevices = false;
    int minRamSize_GB = 1;
    float deviceRam = 0;
    bool lowRam = false;
    std::map<std::string, std::any> tempdict;
    // Unset: not started (or failed); false: started; true: completed. Once per engine.
    static platform::EngineValue<std::optional<bool>> _isInitialized;
    int bannerInc = 0;
    bool HideBannerWhenShowingFullScreenAd = false;

    std::vector<std::shared_ptr<platform::ads::BannerView>> _bannerViews;
    std::vector<bool> _bannerLoaded;
    std::vector<bool> _bannerShowing;
    std::vector<bool> _bannerShowingForAllADs;
    std::vector<std::string> _BannerAdId;
    std::vector<_bannerAd> _BannerAdUnit;

    std::vector<std::shared_ptr<platform::ads::InterstitialAd>> _interstitialAd;
    std::vector<std::string> InterstitialAdId;
    bool isShowingInterstitial = false;
    std::vector<_InterstitialAd> _InterstitialAdUnit;

    std::vector<std::shared_ptr<platform::ads::RewardedAd>> _rewardedAd;
    std::vector<std::string> RewardedAdId;
    bool isShowingRewarded = false;
    std::vector<_RewardedAd> _RewardedAdUnit;

    std::vector<std::shared_ptr<platform::ads::RewardedInterstitialAd>> _rewardedInterstitialAd;
    std::vector<std::string> RewardedInterstitialAdId;
    bool isShowingRewardedInterstitial = false;
    std::vector<_RewardedInterstitalAd> _RewardedInterstitalAdUnit;

    // App open. Times are on the engine's real clock.
    std::chrono::microseconds TIMEOUT = std::chrono::hours(4);
    std::chrono::microseconds _expireTime = std::chrono::microseconds::min();
    std::shared_ptr<platform::ads::AppOpenAd> _appOpenAd;
    std::string _AppOpenAdId;
    bool isShowingAppopen = false;
    bool CanShowAppOpen = true;
    bool CanShowAppOpenAtStartup = true;
    bool HideTopBannersWhenShowingAppOpen = false;
    _appOpen _AppOpenAdUnit;

    // Start-up.
    void StartFunctions();
    void RemoteConfigUpdate();
    void JsonDataUpdate();
    void PrintStatus(const std::string& text);
    void OnAppStateChanged(platform::ads::AppState state);

    // Banners.
    void Show_BannerAd(int index);
    void Hide_BannerAd(int index);
    void Destroy_BannerAd(int index);
    void HideActiveBanners();
    void ShowActiveBanners();
    void HideActiveBannersForAppOpen();
    void ShowActiveBannersForAppOpen();
    platform::ads::AdSize _AdSize(_bannerAd& unit);

    // Full-screen ads.
    void RequestAndLoadInterstitialAd(int index);
    void ShowInterstitialAd(int index);
    void DestroyInterstitialAd(int index);
    void RequestAndLoadRewardedAd(int index);
    void ShowRewardedAd(int index, Action reward, Action failed);
    void DestroyRewardedlAd(int index);
    void RequestAndLoadRewarded_InterstitalAd(int index);
    void ShowRewardedInterstitalAd(int index, Action reward, Action failed);
    void DestroyRewarded_InterstitalAd(int index);
    void LoadAppOpenAd();
    void ShowAppOpenAdIfAvailable();
    void DestroyAppOpenAd();
    bool AnyFullScreenAdShowing() const;
    bool AnyFullScreenAdShowing_Admob() const { return AnyFullScreenAdShowing(); }

    // Slot queries for the controller: "holds" means a loaded ad is in the slot,
    // "ready" that the network can also show it now. Out-of-range slots are neither.
    bool interstitialHolds(int index) const;
    bool interstitialReady(int index) const;
    bool rewardedHolds(int index) const;
    bool rewardedReady(int index) const;
    bool rewardedInterstitialHolds(int index) const;
    bool rewardedInterstitialReady(int index) const;

    // Real seconds between two looks for expired full-screen ads.
    float ExpiryCheckTime = 2;

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Start-up steps, in order.
    void StartStuff();
    void registerRemoteDefaults();
    void Start_Banner();
    void Start_Interstitial();
    void Start_Rewarded();
    void Start_RewardedInterstitial();
    void Start_AppOpen();
    void fillAdIds(void (AdmobManager::*testIds)(), void (AdmobManager::*realIds)());
    void InitializeTestBannerAdIds();
    void InitializeRealBannerAdIds();
    void InitializeBannerViews();
    void InitializeTestInterstitialAdIds();
    void InitializeRealInterstitialAdIds();
    void InitializeTestRewardedAdIds();
    void InitializeRealRewardedAdIds();
    void InitializeTestRewardedInterstitialAdIds();
    void InitializeRealRewardedInterstitialAdIds();
    void InitializeTestAppOpenAdId();
    void InitializeRealAppOpenAdId();
    void InitiliazeStuff();
    void Start_UserConsent();
    void InitializeMobileAds();
    void OnInitializationComplete(std::optional<platform::ads::InitializationStatus> status);
    platform::Sequence InitiliazeAdUnits();

    // Banner steps.
    std::shared_ptr<platform::ads::BannerView> RequestBanner(int index);
    platform::ads::AdRequest CreateAdRequest() const { return {}; }
    void OnBannerAdLoaded(int index);
    void OnBannerAdLoadFailed(const platform::ads::LoadAdError& error, int index);
    bool bannerIndexValid(int index, const char* operation);
    size_t bannerBookkeepingCount() const;
    void hideShowingBanners(bool topOnly);
    void restoreHiddenBanners();
    void showBannersWaitingForConsent();

    // Full-screen steps. The slot kinds (interstitial, rewarded, rewarded
    // interstitial) share one request, handler set, show and destroy; what sets
    // each kind apart is in its table entry (AdmobManagerFullScreen.cpp).
    template <class Kind>
    void requestAndLoad(const Kind& kind, int index);
    template <class Kind>
    void registerSlotHandlers(const Kind& kind, typename Kind::Ad& ad, int index);
    template <class Kind>
    void showSlot(const Kind& kind, int index, const Action& reward, const Action& failed);
    template <class Kind>
    void destroySlot(const Kind& kind, int index);
    template <class Kind>
    void reloadExpired(const Kind& kind);
    platform::Sequence ReloadExpiredAds();
    void RegisterEventHandlers(platform::ads::AppOpenAd& ad);
    void raise(const std::vector<Action>& event);
    void logPaid(const platform::ads::AdValue& value, const std::string& formatAndId);
    void setBlackBackground(bool active);

    platform::ads::AdsNetwork* network();
    platform::ads::ConsentInformation* consent();
    std::chrono::microseconds now() const;
    int m_appStateSubscription = 0;
    platform::ads::AdsNetwork* m_subscribedNetwork = nullptr;
    bool m_warnedNoNetwork = false;
    // No banner goes up while the player is still asked about consent: the
    // banners wanted meanwhile are shown once the question is answered.
    bool m_gatheringConsent = false;
    std::vector<bool> m_bannerWaitsForConsent;
};

} // namespace fw
