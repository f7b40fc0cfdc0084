/*
 * A tagged trigger contact sets a flag that makes fixedUpdate pull the listed vehicles each
 * physics step, until a delayed call clears it.
 */
#include "farming/LerpPlayer.h"

#include "farming/ParkingPull.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"

namespace fw {

namespace {
constexpr double kPullSeconds = 1.5;
} // namespace

LerpPlayer::LerpPlayer() : platform::Behaviour("LerpPlayer") {
    operation("Posdelay", &LerpPlayer::Posdelay);
}

void LerpPlayer::onTriggerEnter(platform::Collider& other) {
    if (!other.object().compareTag("Harvester")) {
        return;
    }
    IsTriggered = true;
    // The name must match the one registered in the constructor.
    invoke("Posdelay", kPullSeconds);
}

void LerpPlayer::fixedUpdate() {
    if (IsTriggered) {
        pullIntoParking(Tractors, object(), lerpspeed, static_cast<float>(time().deltaTime()));
    }
}

void LerpPlayer::Posdelay() {
    // Cleared first, so a zone activated again waits for a new contact.
    IsTriggered = false;
    object().setActive(false);
}

} // namespace fw
