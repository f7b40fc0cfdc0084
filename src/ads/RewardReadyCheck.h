#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class Button;
class SceneObject;
} // namespace platform

// Keeps a reward button disabled, and its decorations hidden, until a rewarded
// ad is loaded; checks at once on activation and then every RecheckTime real
// seconds. Only the rewarded slot counts, not a rewarded interstitial.
class RewardReadyCheck : public platform::Behaviour {
public:
    RewardReadyCheck() : platform::Behaviour("RewardReadyCheck") {}

    platform::Button* RewardedBtn = nullptr;
    float RecheckTime = 2;
    // The button's subtree, the button first, inactive descendants included.
    std::vector<platform::SceneObject*> heirarchy;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    platform::Sequence CheckIfRewardReady();
    bool rewardReady() const;
};

} // namespace fw
