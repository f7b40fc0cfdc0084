#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// The weather page of the menu: keeps the paid weathers locked until a
// rewarded advertisement (or, when none can be shown, an interstitial) unlocks each.
class weatherselection : public platform::Behaviour {
public:
    weatherselection();

    platform::SceneObject* ADSNOTAVAILABLE = nullptr;
    platform::SceneObject* nightLock = nullptr;
    platform::SceneObject* rainLock = nullptr;
    platform::SceneObject* thunderLock = nullptr;

    void start() override;

    void NightRewardBtn();
    void RainRewardBtn();
    void ThunderRewardBtn();
    void RewardnightFailed();
    void RewardrainFailed();
    void RewardThunderFailed();
    void RewardFailMethod();
    void AdsNotAvailableFalseMethod();

private:
    void GiveNightReward();
    void GiveRainReward();
    void GiveThunderReward();
    // No rewarded advertisement: with a network an interstitial is shown and
    // `rewardName` runs 0.1 s later; without one the notice is shown.
    void rewardFailed(const char* rewardName);
};

} // namespace fw
