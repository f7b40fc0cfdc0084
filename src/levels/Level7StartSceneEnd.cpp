/*
 * Enabling schedules daley by name, disabling cancels it, and daley swaps startScene for the
 * gameplay objects.
 */
#include "levels/Level7StartSceneEnd.h"

#include "levels/HandOver.h"
#include "platform/engine/SceneObject.h"

namespace fw {

Level7StartSceneEnd::Level7StartSceneEnd() : platform::Behaviour("Level7StartSceneEnd") {
    operation("daley", &Level7StartSceneEnd::daley);
}

void Level7StartSceneEnd::onEnable() {
    invoke("daley", kHandOverDelay);
}

void Level7StartSceneEnd::onDisable() {
    cancelInvoke("daley");
}

void Level7StartSceneEnd::daley() {
    activateInOrder({Introduction, Canvas, Tractor, Camera, wayPoint1, ParkingArea});
    // Kept after the activations, so startScene stays on until the gameplay objects are.
    setActive(startScene, false);
}

} // namespace fw
