/*
 * Enabling schedules daley, which swaps startScene for the gameplay objects; disabling before it
 * fires cancels the swap.
 */
#include "levels/Level2StartSceneEnd.h"

#include "levels/HandOver.h"
#include "platform/engine/SceneObject.h"

namespace fw {

Level2StartSceneEnd::Level2StartSceneEnd() : platform::Behaviour("Level2StartSceneEnd") {
    // This name must match the strings given to invoke and cancelInvoke.
    operation("daley", &Level2StartSceneEnd::daley);
}

void Level2StartSceneEnd::onEnable() {
    invoke("daley", kHandOverDelay);
}

void Level2StartSceneEnd::onDisable() {
    cancelInvoke("daley");
}

void Level2StartSceneEnd::daley() {
    activateInOrder({Introduction, Canvas, Tractor, Camera, entrance, wayPoint2});
    setActive(startScene, false);
}

} // namespace fw
