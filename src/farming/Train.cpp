/*
 * Turns the object's own audio source on when a collider tagged "Tractor" enters its trigger and
 * off when one leaves.
 */
#include "farming/Train.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"

namespace fw {

void Train::onTriggerEnter(platform::Collider& other) {
    if (other.object().compareTag("Tractor")) {
        setSound(true);
    }
}

void Train::onTriggerExit(platform::Collider& other) {
    if (other.object().compareTag("Tractor")) {
        setSound(false);
    }
}

// Looks the source up on every call, so nothing cached can go stale; without one, the call only
// logs a warning.
void Train::setSound(bool on) {
    if (auto* sound = object().getComponent<platform::AudioSource>()) {
        sound->setEnabled(on);
    } else {
        log().warning("Train on " + object().name() + " has no sound source");
    }
}

} // namespace fw
