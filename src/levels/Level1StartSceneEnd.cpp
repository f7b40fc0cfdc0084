/*
 * Enabling starts a delay of 10 before daley swaps startScene for the gameplay objects; disabling
 * earlier cancels it.
 */
#include "levels/Level1StartSceneEnd.h"

#include "levels/HandOver.h"
#include "platform/engine/SceneObject.h"

namespace fw {

Level1StartSceneEnd::Level1StartSceneEnd() : platform::Behaviour("Level1StartSceneEnd") {
    operation("daley", &Level1StartSceneEnd::daley);
}

void Level1StartSceneEnd::onEnable() {
    invoke("daley", kHandOverDelay);
}

void Level1StartSceneEnd::onDisable() {
    cancelInvoke("daley");
}

void Level1StartSceneEnd::daley() {
    // Introduction is switched on after Canvas, Tractor, Camera and wayPoint1.
    activateInOrder({Canvas, Tractor, Camera, wayPoint1, Introduction, PickUp});
    setActive(startScene, false);
}

} // namespace fw
