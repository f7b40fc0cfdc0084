#include "farming/FarmingSteps.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Render.h"
#include "platform/vehicle/VehicleController.h"

namespace fw {

Rigidbody* rigidbodyOf(SceneObject* vehicle) {
    return vehicle ? vehicle->getComponent<Rigidbody>() : nullptr;
}

VehicleController* controllerOf(SceneObject* vehicle) {
    return vehicle ? vehicle->getComponent<VehicleController>() : nullptr;
}

Animator* animatorOf(SceneObject* object) {
    if (!object) {
        return nullptr;
    }
    if (auto* own = object->getComponent<Animator>()) {
        return own;
    }
    return object->getComponentInChildren<Animator>(true);
}

void setKinematic(SceneObject* vehicle, bool kinematic) {
    if (auto* body = rigidbodyOf(vehicle)) {
        body->isKinematic = kinematic;
    }
}

void setControllerEnabled(SceneObject* vehicle, bool enabled) {
    if (auto* controller = controllerOf(vehicle)) {
        controller->setEnabled(enabled);
    }
}

void enableAnimator(SceneObject* object) {
    if (auto* animator = animatorOf(object)) {
        animator->setEnabled(true);
    }
}

void stopVehicle(SceneObject* vehicle) {
    setKinematic(vehicle, true);
    if (auto* controller = controllerOf(vehicle)) {
        controller->clearInputs();
    } else if (auto* body = rigidbodyOf(vehicle)) {
        body->velocity = Vec3::zero();
    }
    setControllerEnabled(vehicle, false);
}

void releaseVehicle(SceneObject* vehicle) {
    setControllerEnabled(vehicle, true);
    setKinematic(vehicle, false);
}

void setCameraDistance(SceneObject* cameraObject, float distance) {
    if (!cameraObject) {
        return;
    }
    cameraObject->setActive(false);
    auto* camera = cameraObject->getComponent<VehicleCamera>();
    if (!camera) {
        camera = cameraObject->getComponentInChildren<VehicleCamera>(true);
    }
    if (camera) {
        camera->distance = distance;
    }
    cameraObject->setActive(true);
}

void copyPose(SceneObject& object, const SceneObject& pose) {
    object.setPosition(pose.position());
    object.setRotation(pose.rotation());
}

Sequence deactivateAfter(SceneObject* target, Wait wait) {
    co_await wait;
    setActive(target, false);
}

} // namespace fw
