#pragma once

namespace fw {

namespace platform {
class LookRotationCache;
class SceneObject;
} // namespace platform

// One frame of a mover heading for a waypoint: move toward it by at most
// moveSpeed x dt without passing it, turn toward the heading by the factor
// rotationSpeed x dt, and report whether the mover is now within 0.1 of it.
// `heading` is the mover's own: it keeps the last heading's rotation.
bool stepTowardWaypoint(platform::SceneObject& mover, const platform::SceneObject& target, float moveSpeed,
                        float rotationSpeed, float dt, platform::LookRotationCache& heading);

} // namespace fw
