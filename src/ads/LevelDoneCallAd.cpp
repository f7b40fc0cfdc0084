/*
 * Enabling shows the banner and starts a sequence that raises AdPanel at 1.5 s, requests the
 * interstitial at 3.3 s and lowers the panel at 3.5 s.
 */
#include "ads/LevelDoneCallAd.h"

#include "ads/AdsController.h"
#include "platform/engine/SceneObject.h"

namespace fw {

void LevelDoneCallAd::onEnable() {
    startSequence("AdDelayrealtime", AdDelayrealtime());
    AdRequest::showBanner(log(), 2);
}

void LevelDoneCallAd::onDisable() {
    AdRequest::hideBanner(log(), 2);
}

platform::Sequence LevelDoneCallAd::AdDelayrealtime() {
    co_await realSeconds(1.5);
    setActive(AdPanel, true);
    co_await realSeconds(1.8);
    AdRequest::showInterstitial(log());
    co_await realSeconds(0.2);
    setActive(AdPanel, false);
}

} // namespace fw
