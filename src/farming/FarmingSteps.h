#pragma once

#include "platform/engine/Sequence.h"

namespace fw {

class Animator;
class Rigidbody;
class SceneObject;
class VehicleController;

// Steps the task behaviours share. Every one accepts an empty designer
// reference and then does nothing.

Rigidbody* rigidbodyOf(SceneObject* vehicle);
VehicleController* controllerOf(SceneObject* vehicle);
Animator* animatorOf(SceneObject* object);

void setKinematic(SceneObject* vehicle, bool kinematic);
void setControllerEnabled(SceneObject* vehicle, bool enabled);
void enableAnimator(SceneObject* object);

// Stop: kinematic body, cleared inputs, speed and velocity, controller off.
void stopVehicle(SceneObject* vehicle);
// Release: controller on, then a dynamic body again.
void releaseVehicle(SceneObject* vehicle);

// The vehicle camera takes a new third-person distance while its object is
// switched off and on again, so it re-frames the vehicle at once.
void setCameraDistance(SceneObject* cameraObject, float distance);

// Copies the pose's position, then its rotation, onto the object.
void copyPose(SceneObject& object, const SceneObject& pose);

// A timed sequence that deactivates `target` once the wait is over.
Sequence deactivateAfter(SceneObject* target, Wait wait);

} // namespace fw
