#pragma once

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// One frame of a mover heading for a waypoint: move toward it by at most
// moveSpeed x dt without passing it, turn toward the heading by the factor
// rotationSpeed x dt, and report whether the mover is now within 0.1 of it.
bool stepTowardWaypoint(platform::SceneObject& mover, const platform::SceneObject& target, float moveSpeed,
                        float rotationSpeed, float dt);

} // namespace fw
