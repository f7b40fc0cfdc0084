/*
 * Enabling schedules daley, which swaps startScene for the gameplay objects and field; disabling
 * first cancels it.
 */
#include "levels/Level9StartSceneEnd.h"

#include "levels/HandOver.h"
#include "platform/engine/SceneObject.h"

namespace fw {

Level9StartSceneEnd::Level9StartSceneEnd() : platform::Behaviour("Level9StartSceneEnd") {
    operation("daley", &Level9StartSceneEnd::daley);
}

void Level9StartSceneEnd::onEnable() {
    invoke("daley", kHandOverDelay);
}

void Level9StartSceneEnd::onDisable() {
    cancelInvoke("daley");
}

void Level9StartSceneEnd::daley() {
    activateInOrder({Introduction, Canvas, Tractor, Camera, wayPoint1, ParkingArea});
    setActive(startScene, false);
    // Kept out of the list above because it follows the switch-off of startScene.
    setActive(field, true);
}

} // namespace fw
