/*
 * Enabling schedules daley by its registered name, disabling cancels it, and daley swaps
 * startScene for the gameplay objects.
 */
#include "levels/Level10StartSceneEnd.h"

#include "levels/HandOver.h"
#include "platform/engine/SceneObject.h"

namespace fw {

Level10StartSceneEnd::Level10StartSceneEnd() : platform::Behaviour("Level10StartSceneEnd") {
    operation("daley", &Level10StartSceneEnd::daley);
}

void Level10StartSceneEnd::onEnable() {
    invoke("daley", kHandOverDelay);
}

void Level10StartSceneEnd::onDisable() {
    cancelInvoke("daley");
}

void Level10StartSceneEnd::daley() {
    activateInOrder({Introduction, Canvas, Tractor, Camera, wayPoint1, PickTrolly1, PickTrolly2});
    // Comes last, so the gameplay objects are already on when startScene goes.
    setActive(startScene, false);
}

} // namespace fw
