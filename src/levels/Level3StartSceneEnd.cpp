/*
 * A hand-over timer bound to being enabled: daley runs after kHandOverDelay unless onDisable
 * cancels it first.
 */
#include "levels/Level3StartSceneEnd.h"

#include "levels/HandOver.h"
#include "platform/engine/SceneObject.h"

namespace fw {

Level3StartSceneEnd::Level3StartSceneEnd() : platform::Behaviour("Level3StartSceneEnd") {
    operation("daley", &Level3StartSceneEnd::daley);
}

void Level3StartSceneEnd::onEnable() {
    invoke("daley", kHandOverDelay);
}

void Level3StartSceneEnd::onDisable() {
    cancelInvoke("daley");
}

void Level3StartSceneEnd::daley() {
    // Introduction is switched on first, ahead of Canvas, Tractor and Camera.
    activateInOrder({Introduction, Canvas, Tractor, Camera, wayPoint2, ParkingArea});
    setActive(startScene, false);
}

} // namespace fw
