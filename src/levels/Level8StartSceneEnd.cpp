/*
 * Enabling schedules daley, which swaps startScene for the gameplay objects and field; disabling
 * first cancels it.
 */
#include "levels/Level8StartSceneEnd.h"

#include "levels/HandOver.h"
#include "platform/engine/SceneObject.h"

namespace fw {

Level8StartSceneEnd::Level8StartSceneEnd() : platform::Behaviour("Level8StartSceneEnd") {
    operation("daley", &Level8StartSceneEnd::daley);
}

void Level8StartSceneEnd::onEnable() {
    invoke("daley", kHandOverDelay);
}

void Level8StartSceneEnd::onDisable() {
    cancelInvoke("daley");
}

void Level8StartSceneEnd::daley() {
    activateInOrder({Introduction, Canvas, Tractor, Camera, wayPoint1, ParkingArea});
    setActive(startScene, false);
    // Switched on only after startScene is off, unlike the objects in the list.
    setActive(field, true);
}

} // namespace fw
