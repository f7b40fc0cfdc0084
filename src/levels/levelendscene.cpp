/*
 * Starts a sequence on each activation that hides the controller and looks again one frame later,
 * ending once it is still hidden then or when none is assigned.
 */
#include "levels/levelendscene.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace fw {

void levelendscene::onEnable() {
    checkRoutine = startSequence("CheckControllerState", CheckControllerState());
}

platform::Sequence levelendscene::CheckControllerState() {
    // The controller's own flag decides, whatever its parents' state.
    while (contrller && contrller->activeSelf()) {
        log().message("Controller is active...");
        contrller->setActive(false);
        co_await nextFrame();
    }
    log().message("Controller is now inactive. Stopping.");
}

} // namespace fw
