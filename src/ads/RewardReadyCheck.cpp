/*
 * Enabling locks the button and hides everything below it, then starts a sequence that polls the
 * rewarded slot and undoes both once an ad is ready. The heirarchy list filled on enable is what
 * the sequence switches back on, so the collecting has to come first.
 */
#include "ads/RewardReadyCheck.h"

#include "ads/AdmobManager.h"
#include "ads/AdsController.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace fw {

namespace {
void collectSubtree(platform::SceneObject& root, std::vector<platform::SceneObject*>& out) {
    out.push_back(&root);
    for (platform::SceneObject* child : root.children()) {
        collectSubtree(*child, out);
    }
}
} // namespace

void RewardReadyCheck::awake() {
    if (!RewardedBtn) {
        RewardedBtn = object().getComponent<platform::Button>();
    }
}

void RewardReadyCheck::onEnable() {
    if (!RewardedBtn) {
        log().warning("RewardReadyCheck on '" + object().name() + "' has no button");
        return;
    }
    RewardedBtn->interactable = false;
    platform::SceneObject& button = RewardedBtn->object();
    if (button.childCount() > 0) {
        heirarchy.clear();
        collectSubtree(button, heirarchy);
        // Starts at 1 because entry 0 is the button itself, which has to stay visible while
        // locked.
        for (size_t i = 1; i < heirarchy.size(); ++i) {
            heirarchy[i]->setActive(false);
        }
    }
    startSequence("CheckIfRewardReady", CheckIfRewardReady());
}

void RewardReadyCheck::onDisable() {
    stopSequence("CheckIfRewardReady");
}

// A missing controller or ad manager counts as not ready, so polling simply goes on until both
// exist.
bool RewardReadyCheck::rewardReady() const {
    AdsController* ads = AdsController::Instance;
    return ads && ads->_admobManager && ads->_admobManager->rewardedReady(0);
}

platform::Sequence RewardReadyCheck::CheckIfRewardReady() {
    while (!rewardReady()) {
        co_await realSeconds(RecheckTime);
    }
    RewardedBtn->interactable = true;
    if (RewardedBtn->object().childCount() > 0) {
        for (platform::SceneObject* entry : heirarchy) {
            entry->setActive(true);
        }
    }
}

} // namespace fw
