/*
 * Unlocks three weathers in return for advertisements and remembers each unlock in the
 * preferences. A button requests a rewarded advertisement with two callbacks: one gives the
 * reward, the other leads to rewardFailed. When the device is online, that path shows an
 * interstitial and still gives the reward shortly after; offline, it shows a notice for three
 * seconds. Each reward hides its lock and stores 1 under the weather's key, which start reads to
 * hide the lock again.
 */
#include "menu/weatherselection.h"

#include "ads/AdsController.h"
#include "common/StoredKeys.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace fw {

// The delayed calls below pass some of these names as text, so a name changed here must be changed
// there too.
weatherselection::weatherselection() : platform::Behaviour("weatherselection") {
    operation("NightRewardBtn", &weatherselection::NightRewardBtn);
    operation("RainRewardBtn", &weatherselection::RainRewardBtn);
    operation("ThunderRewardBtn", &weatherselection::ThunderRewardBtn);
    operation("RewardnightFailed", &weatherselection::RewardnightFailed);
    operation("RewardrainFailed", &weatherselection::RewardrainFailed);
    operation("RewardThunderFailed", &weatherselection::RewardThunderFailed);
    operation("RewardFailMethod", &weatherselection::RewardFailMethod);
    operation("AdsNotAvailableFalseMethod", &weatherselection::AdsNotAvailableFalseMethod);
    operation("GiveNightReward", &weatherselection::GiveNightReward);
    operation("GiveRainReward", &weatherselection::GiveRainReward);
    operation("GiveThunderReward", &weatherselection::GiveThunderReward);
}

void weatherselection::start() {
    // Only a stored 1 hides the lock; with any other value it stays as the scene set it up.
    if (read(prefs(), keys::Night) == 1) {
        setActive(nightLock, false);
    }
    if (read(prefs(), keys::Rain) == 1) {
        setActive(rainLock, false);
    }
    if (read(prefs(), keys::Thunder) == 1) {
        setActive(thunderLock, false);
    }
}

void weatherselection::NightRewardBtn() {
    AdRequest::showRewarded(log(), m_guard.guard(*this, [this] { GiveNightReward(); }),
                            m_guard.guard(*this, [this] { RewardnightFailed(); }));
}

void weatherselection::RainRewardBtn() {
    AdRequest::showRewarded(log(), m_guard.guard(*this, [this] { GiveRainReward(); }),
                            m_guard.guard(*this, [this] { RewardrainFailed(); }));
}

void weatherselection::ThunderRewardBtn() {
    AdRequest::showRewarded(log(), m_guard.guard(*this, [this] { GiveThunderReward(); }),
                            m_guard.guard(*this, [this] { RewardThunderFailed(); }));
}

void weatherselection::GiveNightReward() {
    // Hiding the lock updates the page now, while the stored 1 lets start hide it the next time
    // the page is created.
    setActive(nightLock, false);
    write(prefs(), keys::Night, 1);
}

void weatherselection::GiveRainReward() {
    setActive(rainLock, false);
    write(prefs(), keys::Rain, 1);
}

void weatherselection::GiveThunderReward() {
    setActive(thunderLock, false);
    write(prefs(), keys::Thunder, 1);
}

void weatherselection::rewardFailed(const char* rewardName) {
    if (engine().system<platform::Device>().online()) {
        AdRequest::showInterstitial(log());
        // The reward is scheduled whatever becomes of the interstitial, since no result of it is
        // used here.
        invoke(rewardName, 0.1);
    } else {
        RewardFailMethod();
    }
}

void weatherselection::RewardnightFailed() {
    // This must be the registered operation name, not the preference key, because it is handed to
    // invoke.
    rewardFailed("GiveNightReward");
}
void weatherselection::RewardrainFailed() {
    rewardFailed("GiveRainReward");
}
void weatherselection::RewardThunderFailed() {
    rewardFailed("GiveThunderReward");
}

void weatherselection::RewardFailMethod() {
    setActive(ADSNOTAVAILABLE, true);
    invoke("AdsNotAvailableFalseMethod", 3.0);
}

void weatherselection::AdsNotAvailableFalseMethod() {
    setActive(ADSNOTAVAILABLE, false);
}

} // namespace fw
