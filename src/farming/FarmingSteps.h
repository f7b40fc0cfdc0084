#pragma once

#include "platform/engine/Sequence.h"

namespace fw {

namespace platform {
class Animator;
class Rigidbody;
class SceneObject;
class VehicleController;
} // namespace platform

// Steps the task behaviours share. Every one accepts an empty designer
// reference and then does nothing.

platform::Rigidbody* rigidbodyOf(platform::SceneObject* vehicle);
platform::VehicleController* controllerOf(platform::SceneObject* vehicle);
platform::Animator* animatorOf(platform::SceneObject* object);

void setKinematic(platform::SceneObject* vehicle, bool kinematic);
void setControllerEnabled(platform::SceneObject* vehicle, bool enabled);
void enableAnimator(platform::SceneObject* object);

// Stop: kinematic body, cleared inputs, speed and velocity, controller off.
void stopVehicle(platform::SceneObject* vehicle);
// Release: controller on, then a dynamic body again.
void releaseVehicle(platform::SceneObject* vehicle);

// The vehicle camera takes a new third-person distance while its object is
// switched off and on again, so it re-frames the vehicle at once.
void setCameraDistance(platform::SceneObject* cameraObject, float distance);

// Copies the pose's position, then its rotation, onto the object.
void copyPose(platform::SceneObject& object, const platform::SceneObject& pose);

// A timed sequence that deactivates `target` once the wait is over.
platform::Sequence deactivateAfter(platform::SceneObject* target, platform::Wait wait);

} // namespace fw
