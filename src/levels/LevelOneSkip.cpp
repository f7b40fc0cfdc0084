/*
 * Requests a rewarded ad and, when it is granted, switches the two object lists. If the ad fails
 * while the device is online, an interstitial is requested and the skip still goes through shortly
 * after. Offline, only a notice appears and the introduction carries on.
 */
#include "levels/LevelOneSkip.h"

#include "ads/AdsController.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace fw {

LevelOneSkip::LevelOneSkip() : platform::Behaviour("LevelOneSkip") {
    operation("SkipRewardBtn", &LevelOneSkip::SkipRewardBtn);
    operation("GiveReward", &LevelOneSkip::GiveReward);
    operation("ToggleObjects", &LevelOneSkip::ToggleObjects);
    operation("RewardFailed", &LevelOneSkip::RewardFailed);
    operation("RewardFailMethod", &LevelOneSkip::RewardFailMethod);
    operation("AdsNotAvailableFalseMethod", &LevelOneSkip::AdsNotAvailableFalseMethod);
}

// The ads controller outlives the gameplay scene; its answer must not reach this
// behaviour once the scene that held it is gone.
void LevelOneSkip::SkipRewardBtn() {
    AdRequest::showRewarded(log(), platform::whileAlive(*this, [this] { GiveReward(); }),
                            platform::whileAlive(*this, [this] { RewardFailed(); }));
}

void LevelOneSkip::GiveReward() {
    ToggleObjects();
}

void LevelOneSkip::ToggleObjects() {
    // Disabling runs first, so an object in both lists ends up on.
    for (platform::SceneObject* o : objectsToDisable) {
        setActive(o, false);
    }
    for (platform::SceneObject* o : objectsToEnable) {
        setActive(o, true);
    }
}

void LevelOneSkip::RewardFailed() {
    if (engine().system<platform::Device>().online()) {
        AdRequest::showInterstitial(log());
        // The same switch as a granted reward, made without waiting for the interstitial's
        // outcome.
        invoke("ToggleObjects", 0.1);
    } else {
        RewardFailMethod();
    }
}

void LevelOneSkip::RewardFailMethod() {
    setActive(ADSNOTAVAILABLE, true);
    // Takes the notice down again after a delay of 3.
    invoke("AdsNotAvailableFalseMethod", 3.0);
}

void LevelOneSkip::AdsNotAvailableFalseMethod() {
    setActive(ADSNOTAVAILABLE, false);
}

} // namespace fw
