/*
 * Runs the start as a chain of timed steps: enabling leads to wait(), and StartGame() plays the
 * tool's animation and sets the camera before delay() hands over control.
 */
#include "farming/StartGamePlay.h"

#include "farming/FarmingSteps.h"
#include "platform/engine/SceneObject.h"

namespace fw {

namespace {
constexpr float kFieldCameraDistance = 8.5f;
}

StartGamePlay::StartGamePlay() : platform::Behaviour("StartGamePlay") {
    operation("wait", &StartGamePlay::wait);
    operation("StartGame", &StartGamePlay::StartGame);
    operation("delay", &StartGamePlay::delay);
}

void StartGamePlay::onEnable() {
    invoke("wait", 2);
}

void StartGamePlay::wait() {
    setActive(Bar, true);
}

void StartGamePlay::StartGame() {
    enableAnimator(Cltivator);
    setCameraDistance(rccCamera, kFieldCameraDistance);
    invoke("delay", 2.5);
}

void StartGamePlay::delay() {
    setKinematic(Tractor, false);
    setControllerEnabled(Tractor, true);
    setActive(mud, true);
    setActive(Canvas, true);
    // The object switches itself off last; enabling it again runs onEnable() and brings the bar
    // back.
    object().setActive(false);
}

} // namespace fw
