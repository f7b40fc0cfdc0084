/*
 * Parks tractors in the way LerpPlayer parks the harvester: contact with an object tagged
 * "Tractor" starts the pull, fixedUpdate carries it on, and Posdelay ends it after 1.5 seconds.
 */
#include "farming/LerpPlayerOnParkingPoint.h"

#include "farming/ParkingPull.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"

namespace fw {

namespace {
constexpr double kPullSeconds = 1.5;
} // namespace

LerpPlayerOnParkingPoint::LerpPlayerOnParkingPoint() : platform::Behaviour("LerpPlayerOnParkingPoint") {
    operation("Posdelay", &LerpPlayerOnParkingPoint::Posdelay);
}

void LerpPlayerOnParkingPoint::onTriggerEnter(platform::Collider& other) {
    if (!other.object().compareTag("Tractor")) {
        return;
    }
    IsTriggered = true;
    invoke("Posdelay", kPullSeconds);
}

void LerpPlayerOnParkingPoint::fixedUpdate() {
    if (IsTriggered) {
        // The zone's own object is passed as the place to pull the vehicles to.
        pullIntoParking(Tractors, object(), lerpspeed, static_cast<float>(time().deltaTime()));
    }
}

void LerpPlayerOnParkingPoint::Posdelay() {
    IsTriggered = false;
    object().setActive(false);
}

} // namespace fw
