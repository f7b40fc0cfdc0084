/*
 * Small building blocks for halting, releasing, placing and framing vehicles. The lookup helpers
 * return null for an empty reference or a missing component, and the setters built on them then do
 * nothing, so callers can chain steps without checks of their own.
 */
#include "farming/FarmingSteps.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Render.h"
#include "platform/vehicle/VehicleController.h"

namespace fw {

platform::Rigidbody* rigidbodyOf(platform::SceneObject* vehicle) {
    return vehicle ? vehicle->getComponent<platform::Rigidbody>() : nullptr;
}

platform::VehicleController* controllerOf(platform::SceneObject* vehicle) {
    return vehicle ? vehicle->getComponent<platform::VehicleController>() : nullptr;
}

platform::Animator* animatorOf(platform::SceneObject* object) {
    if (!object) {
        return nullptr;
    }
    // An animator on the object itself wins over one further down.
    if (auto* own = object->getComponent<platform::Animator>()) {
        return own;
    }
    return object->getComponentInChildren<platform::Animator>(true);
}

void setKinematic(platform::SceneObject* vehicle, bool kinematic) {
    if (auto* body = rigidbodyOf(vehicle)) {
        body->isKinematic = kinematic;
    }
}

void setControllerEnabled(platform::SceneObject* vehicle, bool enabled) {
    if (auto* controller = controllerOf(vehicle)) {
        controller->setEnabled(enabled);
    }
}

void enableAnimator(platform::SceneObject* object) {
    if (auto* animator = animatorOf(object)) {
        animator->setEnabled(true);
    }
}

void stopVehicle(platform::SceneObject* vehicle) {
    setKinematic(vehicle, true);
    if (auto* controller = controllerOf(vehicle)) {
        // The inputs are cleared while the controller is still enabled; it is switched off last. A
        // vehicle without a controller has its body's velocity zeroed directly.
        controller->clearInputs();
    } else if (auto* body = rigidbodyOf(vehicle)) {
        body->velocity = platform::Vec3::zero();
    }
    setControllerEnabled(vehicle, false);
}

void releaseVehicle(platform::SceneObject* vehicle) {
    // Reverses the order of stopVehicle: the controller is running before physics takes hold of
    // the body again.
    setControllerEnabled(vehicle, true);
    setKinematic(vehicle, false);
}

void setCameraDistance(platform::SceneObject* cameraObject, float distance) {
    if (!cameraObject) {
        return;
    }
    // The distance must change between the two setActive calls, since the re-framing comes from
    // the object being switched on again.
    cameraObject->setActive(false);
    auto* camera = cameraObject->getComponent<platform::VehicleCamera>();
    if (!camera) {
        camera = cameraObject->getComponentInChildren<platform::VehicleCamera>(true);
    }
    if (camera) {
        camera->distance = distance;
    }
    // Runs even when no camera was found, so the object does not stay switched off.
    cameraObject->setActive(true);
}

void copyPose(platform::SceneObject& object, const platform::SceneObject& pose) {
    object.setPosition(pose.position());
    object.setRotation(pose.rotation());
}

platform::Sequence deactivateAfter(platform::SceneObject* target, platform::Wait wait) {
    // The sequence holds only a raw pointer across the wait, so the target must still exist when
    // it ends.
    co_await wait;
    setActive(target, false);
}

} // namespace fw
