#pragma once

#include "platform/engine/LookRotationCache.h"
#include "platform/engine/Math.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// What a mover keeps between its frames on a route: the last heading's
// rotation, and the last turn that left it as it was. Heading straight for a
// waypoint, a mover soon turns by nothing each frame: the same inputs again
// would leave it as it is, so they are not worked through again.
struct RouteTurn {
    platform::LookRotationCache heading;
    bool steady = false;
    bool hadParent = false;
    platform::Quat local;     // the mover's own rotation, before and after
    platform::Quat parent;    // its parent's world rotation
    platform::Quat target;    // the heading turned toward
    float factor = 0;         // by how much of the way
};

// One frame of a mover heading for a waypoint: move toward it by at most
// moveSpeed x dt without passing it, turn toward the heading by the factor
// rotationSpeed x dt, and report whether the mover is now within 0.1 of it.
// `turn` is the mover's own.
bool stepTowardWaypoint(platform::SceneObject& mover, const platform::SceneObject& target, float moveSpeed,
                        float rotationSpeed, float dt, RouteTurn& turn);

} // namespace fw
