#pragma once

#include "platform/engine/Behaviour.h"

#include <functional>

namespace fw {

// The one way game code reaches advertisements. The live controller sets
// Instance when it is created and keeps it for the life of the process; every
// request returns at once and what it starts happens later on the main thread.
class AdsController : public Behaviour {
public:
    using Action = std::function<void()>;

    static AdsController* Instance;

    // Debug-log switch of the whole ad and analytics layer.
    bool DebugMode = false;

    // Load the banner of that unit if needed and show it, unless ads are removed.
    virtual void ShowBannerAd_Admob(int index) = 0;
    // Hide the banner of that unit if it is shown; it stays loaded.
    virtual void HideBannerAd_Admob(int index) = 0;
    // Show an interstitial if one is ready, else request one for later. Nothing when ads are removed.
    virtual void ShowInterstitialAd_Admob() = 0;
    // Offer a rewarded ad; later at most one of the actions runs. Served even when ads are removed.
    virtual void ShowRewardedAd_Admob(Action reward, Action failure) = 0;

    // Status messages of the ad and analytics layer go out only in debug mode.
    static bool debugLogging() { return Instance && Instance->DebugMode; }

protected:
    AdsController() : Behaviour("AdsController") {}
    void onDestroy() override;
};

// Requests of game code. A request made while no controller exists is dropped
// with a warning; a rewarded request then runs its failure action, since no
// rewarded ad can be shown.
namespace AdRequest {
void showBanner(Log& log, int index);
void hideBanner(Log& log, int index);
void showInterstitial(Log& log);
void showRewarded(Log& log, AdsController::Action reward, AdsController::Action failure);
} // namespace AdRequest

} // namespace fw
