#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Skips a level's introduction for a rewarded advertisement: a granted skip
// switches the designer's two lists to the state of the hand-over.
class LevelOneSkip : public platform::Behaviour {
public:
    LevelOneSkip();

    std::vector<platform::SceneObject*> objectsToDisable;
    std::vector<platform::SceneObject*> objectsToEnable;
    platform::SceneObject* ADSNOTAVAILABLE = nullptr; // the ads-not-available notice

    void SkipRewardBtn();
    void GiveReward();
    void ToggleObjects();
    void RewardFailed();
    void RewardFailMethod();
    void AdsNotAvailableFalseMethod();
};

} // namespace fw
