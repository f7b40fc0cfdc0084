/*
 * The constructor registers the handlers by name, and each one forwards to AdRequest, the ads
 * controller or its ad manager. REWARD doubles as a registered operation and as the reward
 * callback of ShowRewarded, so the same log line appears either way.
 */
#include "ads/Testingads.h"

#include "ads/AdmobManager.h"
#include "ads/AdsController.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"

namespace fw {

Testingads::Testingads() : platform::Behaviour("Testingads") {
    operation("ShowBanner", &Testingads::ShowBanner);
    operation("HideBanner", &Testingads::HideBanner);
    operation("ShowInterStitial", &Testingads::ShowInterStitial);
    operation("ShowRewarded", &Testingads::ShowRewarded);
    operation("REWARD", &Testingads::REWARD);
}

void Testingads::ShowBanner(int index) {
    AdRequest::showBanner(log(), index);
}

void Testingads::HideBanner(int index) {
    AdsController* ads = AdsController::Instance;
    // This path goes straight to the ad manager, so both pointers are checked here before the
    // call.
    if (ads && ads->_admobManager) {
        ads->_admobManager->Hide_BannerAd(index);
    } else {
        log().warning("HideBanner: no ads controller with an ad manager exists");
    }
}

void Testingads::ShowInterStitial() {
    // Without a controller the request is dropped silently, unlike HideBanner, which warns.
    if (AdsController::Instance) {
        AdsController::Instance->ShowInterstitialAd_Max();
    }
}

// The controller outlives the test panel; a reward after the panel is gone is dropped.
void Testingads::ShowRewarded() {
    AdRequest::showRewarded(log(), platform::whileAlive(*this, [this] { REWARD(); }), nullptr);
}

void Testingads::REWARD() {
    log().message("REWARDED");
}

} // namespace fw
