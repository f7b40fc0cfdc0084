#include "ads/AdsController.h"

#include "platform/engine/Log.h"

namespace fw {

AdsController* AdsController::Instance = nullptr;

void AdsController::onDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

namespace AdRequest {

static AdsController* controller(Log& log, const char* request) {
    if (!AdsController::Instance) {
        log.warning(std::string(request) + " dropped: no ads controller exists");
    }
    return AdsController::Instance;
}

void showBanner(Log& log, int index) {
    if (auto* ads = controller(log, "ShowBannerAd_Admob")) {
        ads->ShowBannerAd_Admob(index);
    }
}

void hideBanner(Log& log, int index) {
    if (auto* ads = controller(log, "HideBannerAd_Admob")) {
        ads->HideBannerAd_Admob(index);
    }
}

void showInterstitial(Log& log) {
    if (auto* ads = controller(log, "ShowInterstitialAd_Admob")) {
        ads->ShowInterstitialAd_Admob();
    }
}

void showRewarded(Log& log, AdsController::Action reward, AdsController::Action failure) {
    if (auto* ads = controller(log, "ShowRewardedAd_Admob")) {
        ads->ShowRewardedAd_Admob(std::move(reward), std::move(failure));
    } else if (failure) {
        failure();
    }
}

} // namespace AdRequest
} // namespace fw
