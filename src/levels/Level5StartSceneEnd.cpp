/*
 * Enabling schedules daley, which swaps startScene for the gameplay objects; disabling before it
 * fires drops the pending call.
 */
#include "levels/Level5StartSceneEnd.h"

#include "levels/HandOver.h"
#include "platform/engine/SceneObject.h"

namespace fw {

Level5StartSceneEnd::Level5StartSceneEnd() : platform::Behaviour("Level5StartSceneEnd") {
    operation("daley", &Level5StartSceneEnd::daley);
}

void Level5StartSceneEnd::onEnable() {
    invoke("daley", kHandOverDelay);
}

void Level5StartSceneEnd::onDisable() {
    // Without this, daley could still fire after the object was switched off.
    cancelInvoke("daley");
}

void Level5StartSceneEnd::daley() {
    activateInOrder({Introduction, Canvas, Tractor, Camera, wayPoint2, ParkingArea});
    setActive(startScene, false);
}

} // namespace fw
