/*
 * Enabling starts a delay of 9 before daley swaps startScene for the gameplay objects; disabling
 * earlier cancels it.
 */
#include "levels/Level6StartSceneEnd.h"

#include "levels/HandOver.h"
#include "platform/engine/SceneObject.h"

namespace fw {

Level6StartSceneEnd::Level6StartSceneEnd() : platform::Behaviour("Level6StartSceneEnd") {
    operation("daley", &Level6StartSceneEnd::daley);
}

void Level6StartSceneEnd::onEnable() {
    // Runs on each enable, so switching the object back on restarts the wait.
    invoke("daley", kHandOverDelay);
}

void Level6StartSceneEnd::onDisable() {
    cancelInvoke("daley");
}

void Level6StartSceneEnd::daley() {
    activateInOrder({Introduction, Canvas, Tractor, Camera, wayPoint1, ParkingArea});
    setActive(startScene, false);
}

} // namespace fw
