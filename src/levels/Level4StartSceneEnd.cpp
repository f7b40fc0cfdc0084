/*
 * Enabling starts a delay of 12 before daley swaps startScene for the gameplay objects; disabling
 * earlier cancels it.
 */
#include "levels/Level4StartSceneEnd.h"

#include "levels/HandOver.h"
#include "platform/engine/SceneObject.h"

namespace fw {

Level4StartSceneEnd::Level4StartSceneEnd() : platform::Behaviour("Level4StartSceneEnd") {
    operation("daley", &Level4StartSceneEnd::daley);
}

void Level4StartSceneEnd::onEnable() {
    invoke("daley", kHandOverDelay);
}

void Level4StartSceneEnd::onDisable() {
    cancelInvoke("daley");
}

void Level4StartSceneEnd::daley() {
    activateInOrder({Canvas, Tractor, Camera, wayPoint1, Introduction, parking});
    // Runs after the activations, so their hooks still find startScene on.
    setActive(startScene, false);
}

} // namespace fw
