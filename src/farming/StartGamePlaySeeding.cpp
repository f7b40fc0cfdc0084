/*
 * Enabling schedules the bar two seconds ahead; StartGame() then only starts the timer for
 * delay(), which frees the tractor, shows the canvas and switches this object off.
 */
#include "farming/StartGamePlaySeeding.h"

#include "farming/FarmingSteps.h"
#include "platform/engine/SceneObject.h"

namespace fw {

StartGamePlaySeeding::StartGamePlaySeeding() : platform::Behaviour("StartGamePlaySeeding") {
    operation("wait", &StartGamePlaySeeding::wait);
    operation("StartGame", &StartGamePlaySeeding::StartGame);
    operation("delay", &StartGamePlaySeeding::delay);
}

void StartGamePlaySeeding::onEnable() {
    invoke("wait", 2);
}

void StartGamePlaySeeding::wait() {
    setActive(Bar, true);
}

void StartGamePlaySeeding::StartGame() {
    invoke("delay", 2.5);
}

void StartGamePlaySeeding::delay() {
    // The body leaves kinematic mode before its controller is enabled.
    setKinematic(Tractor, false);
    setControllerEnabled(Tractor, true);
    setActive(Canvas, true);
    object().setActive(false);
}

} // namespace fw
