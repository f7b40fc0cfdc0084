/*
 * Finds the mud area first, then samples the wheel's ground contact at a fixed interval and marks
 * the touched point as covered. update() decides each frame which of the two stages runs.
 */
#include "farming/TyreTracker.h"

#include "farming/MudArea.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace fw {

void TyreTracker::update() {
    // An area that has been destroyed is forgotten before anything uses it, and the search below
    // starts again in the same frame.
    if (mudArea && !mudArea->isAlive()) {
        mudArea = nullptr;
    }
    if (!mudArea) {
        // The field may come into play after the tractor: look again every frame.
        findArea();
        return;
    }
    timer += static_cast<float>(time().deltaTime());
    if (timer >= checkInterval) {
        timer = 0.0f;
        sample();
    }
}

void TyreTracker::findArea() {
    platform::SceneObject* mud = engine().findWithTag("Mud");
    if (!mud) {
        return;
    }
    mudArea = mud->getComponent<MudArea>();
    if (mudArea) {
        log().message("MudArea found and assigned!");
    } else {
        log().warning("The object tagged \"Mud\" has no MudArea");
    }
}

// Uses mudArea unchecked, so it may be called only after update() has found one. A speed of
// exactly minSpeed still counts as standing.
void TyreTracker::sample() {
    if (!tractorRigidbody || !wheelCollider || tractorRigidbody->velocity.length() <= minSpeed) {
        return;
    }
    auto hit = wheelCollider->groundHit();
    if (hit && hit->collider && hit->collider->object().compareTag("Mud")) {
        mudArea->MarkCovered(hit->point);
    }
}

} // namespace fw
