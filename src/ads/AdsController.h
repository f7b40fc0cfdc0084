#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineValue.h"

#include <functional>
#include <vector>

namespace fw {

class AdmobManager;
namespace platform {
class SceneObject;
class Text;
} // namespace platform

// Ad networks the priority operations can walk. Any other number in a priority
// list stands for a network that is not available.
enum class AdNetwork : int { AdMob = 0 };

// Settings and widgets of the countdown panel shown before a full-screen ad.
struct _loadingAdStuff {
    bool ShowWhenLoaded = false;
    bool ShowBackground = true;
    bool PauseTimeScale = true;
    int _CountdownTime = 5;
    platform::SceneObject* _Timer_Panel = nullptr;
    platform::SceneObject* _BackGround = nullptr;
    platform::Text* _CountdownDisplay = nullptr;
};

// The one way game code reaches advertisements. The live controller sets
// Instance when it is created and keeps it for the life of its engine; every
// request returns at once and what it starts happens later on the main thread.
// It starts the ad manager, applies the ads-removed rule (banners and
// interstitials refused, rewarded kinds always served), falls back between ad
// kinds, runs the countdown panels and hides banners behind a black background
// while a full-screen ad is up.
//
// Operations are named per network: _Admob serves ads, _Max only reports that
// the network is absent, _EngineAds does nothing, _All walks adPriority.
class AdsController : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    AdsController();
    AdsController(const AdsController&) = delete;
    AdsController& operator=(const AdsController&) = delete;

    static platform::EngineValue<AdsController*> Instance;

    bool TestMode = true;
    // Debug-log switch of the whole ad and analytics layer.
    bool DebugMode = false;
    AdmobManager* _admobManager = nullptr;
    bool isAdMobActive = false;
    bool isEngineAdsActive = false;
    bool isMaxActive = false;
    std::vector<AdNetwork> adPriority;
    _loadingAdStuff _LoadingAdStuff;
    bool _adsRemoved = false;
    platform::SceneObject* BlackBackgroundImage = nullptr;

    // The four requests of game code (virtual so tests of other subsystems can
    // stand in a recording double).
    // Load the banner of that unit if needed and show it, unless ads are removed.
    virtual void ShowBannerAd_Admob(int index);
    // Hide the banner of that unit if it is shown; it stays loaded.
    virtual void HideBannerAd_Admob(int index);
    // Show an interstitial if one is ready, else request one for later. Nothing when ads are removed.
    virtual void ShowInterstitialAd_Admob();
    // Offer a rewarded ad; later at most one of the actions runs. Served even when ads are removed.
    virtual void ShowRewardedAd_Admob(Action reward, Action failed);
    void ShowRewardedAd_Admob(Action reward) { ShowRewardedAd_Admob(std::move(reward), nullptr); }
    // Whether a full-screen ad covers the game now. On a phone the game
    // behind it waits: what comes next (a scene, a level's introduction)
    // starts once it is closed.
    virtual bool FullScreenAdCovers() const;

    // AdMob.
    void HideAllBanners_Admob();
    void DestroyBannerAd_Admob(int index);
    void ShowInterstitialAd_Loading_Admob();
    void ShowRewardedAd_Loading_Admob(Action reward, Action failed = nullptr);
    void ShowRewardedInterstitialAd_Admob(Action reward, Action failed = nullptr);
    void ShowRewardedInterstitial_Loading_Admob(Action reward, Action failed = nullptr);
    void Test_ShowReward_Admob();
    void Test_ShowRewardLoading_Admob();
    void Test_ShowRewardInter_Admob();
    void Test_ShowRewardInterLoading_Admob();

    // Priority walks and general operations.
    void HideAllBanners_ALL();
    void ShowInterstitialAd_All();
    void ShowInterstitialAd_Loading_All();
    void ShowRewardedAd_All(Action reward, Action failed);
    void ShowRewardedAd_Loading_All(Action reward, Action failed);
    void ShowRewardedInterstitialAd_All(Action reward, Action failed);
    void ShowRewardedInterstitialAd_Loading_All(Action reward, Action failed);
    void Test_ShowReward_All();
    void Test_ShowRewardedAd_Loading_All();
    void Test_ShowRewardedInsterstitialAd_All();
    void RemoveAds();
    void scenechange();
    void HideActiveBanners_All();
    void ShowActiveBanners_All();

    // Max: the network is not part of the game.
    void ShowBannerAd_Max(int index);
    void HideBannerAd_Max(int index);
    void HideAllBanners_Max();
    void ShowInterstitialAd_Max();
    void ShowInterstitialAd_Loading_Max();
    void ShowRewardedAd_Max(Action reward);
    void ShowRewardedAd_Max(Action reward, Action failed);
    void ShowRewardedAd_Loading_Max(Action reward, Action failed);
    void ShowRewardedAd_Loading_Max(int index, Action reward, Action failed);
    void ShowRewardedInterstitialAd_Max(Action reward);
    void ShowRewardedInterstitialAd_Max(Action reward, Action failed);
    void ShowRewardedInterstitialAd_Max(int index, Action reward, Action failed);
    void ShowRewardedInterstitialAd_Loading_Max(int index, Action reward, Action failed);
    void Test_ShowReward_Max();
    void Test_ShowRewardedAd_Loading_Max();
    void Test_ShowRewardedInsterstitialAd_Max();

    // EngineAds: present for the scenes' bindings, they serve nothing.
    void ShowBannerAd_EngineAds(int index);
    void HideBannerAd_EngineAds(int index);
    void DestroyBannerAd_EngineAds(int index);
    void ShowInterstitialAd_EngineAds();
    void ShowInterstitialAd_Loading_EngineAds();
    void ShowRewardedAd_EngineAds(Action reward);
    void ShowRewardedAd_EngineAds(Action reward, Action failed);
    void ShowRewardedAd_Loading_EngineAds(Action reward, Action failed);
    void Test_ShowReward_EngineAds();
    void Test_ShowRewardedAd_Loading_EngineAds();

    // Test rewards.
    void Test_Reward();
    void Test_Reward_Max();
    void Test_Reward_EngineAds();
    void Test_Reward_All();

    void PrintStatus(const std::string& text);

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDestroy() override;

private:
    void registerOperations();
    bool adsRemovedRefuses();
    // Steps A to C of a show for one unit.
    void interstitialStep(int index);
    void rewardedStep(int index, Action reward, Action failed);
    void rewardedInterstitialStep(int index, Action reward, Action failed);

    platform::Sequence Countdown_Admob(int index);
    platform::Sequence Countdown_Admob(int index, Action reward, Action failed);
    platform::Sequence Countdown_Admob_RewardedInterstitial(int index, Action reward, Action failed);
    platform::Sequence CountdownInterstitial_All();
    platform::Sequence CountdownRewarded_All(Action reward, Action failed);
    platform::Sequence CountdownRewardedInterstitial_All(Action reward, Action failed);
    // The body every countdown shares: panel and time scale, the loads, the
    // count in real seconds, panel off, time scale back, then the final step.
    platform::Sequence runCountdown(bool admobCountdown, Action requestLoads,
                                    std::function<bool()> awaitedHolds, Action finalStep);
};

// Requests of game code. A request made while no controller exists is dropped
// with a warning; a rewarded request then runs its failure action, since no
// rewarded ad can be shown.
namespace AdRequest {
void showBanner(platform::Log& log, int index);
void hideBanner(platform::Log& log, int index);
void showInterstitial(platform::Log& log);
void showRewarded(platform::Log& log, AdsController::Action reward, AdsController::Action failure);
// False without an ads controller: nothing covers the game then.
bool fullScreenAdCovers();
} // namespace AdRequest

} // namespace fw
