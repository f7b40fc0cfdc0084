#include "levels/LevelOneSkip.h"

#include "ads/AdsController.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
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

// A copy answers requests of its own; it shares no lifetime with the original.
LevelOneSkip::LevelOneSkip(const LevelOneSkip& other)
    : platform::Behaviour(other), objectsToDisable(other.objectsToDisable),
      objectsToEnable(other.objectsToEnable), ADSNOTAVAILABLE(other.ADSNOTAVAILABLE) {}

void LevelOneSkip::SkipRewardBtn() {
    std::weak_ptr<char> alive = m_lifetime;
    auto whileAlive = [this, alive](void (LevelOneSkip::*action)()) {
        return [this, alive, action] {
            if (!alive.expired() && isAlive()) {
                (this->*action)();
            }
        };
    };
    AdRequest::showRewarded(log(), whileAlive(&LevelOneSkip::GiveReward),
                            whileAlive(&LevelOneSkip::RewardFailed));
}

void LevelOneSkip::GiveReward() {
    ToggleObjects();
}

void LevelOneSkip::ToggleObjects() {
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
        invoke("ToggleObjects", 0.1);
    } else {
        RewardFailMethod();
    }
}

void LevelOneSkip::RewardFailMethod() {
    setActive(ADSNOTAVAILABLE, true);
    invoke("AdsNotAvailableFalseMethod", 3.0);
}

void LevelOneSkip::AdsNotAvailableFalseMethod() {
    setActive(ADSNOTAVAILABLE, false);
}

} // namespace fw
