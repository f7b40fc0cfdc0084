/*
 * Moves the object toward waypoints[currentIndex] each frame and lets stepIndex() choose the next
 * one when stepTowardWaypoint() reports true. An empty entry disables the component.
 */
#include "farming/WaypointFollower.h"

#include "farming/RouteMotion.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <string>

namespace fw {

void WaypointFollower::update() {
    if (waypoints.empty()) {
        return;
    }
    if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= waypoints.size() ||
        !waypoints[currentIndex]) {
        log().error("WaypointFollower on " + object().name() + ": no waypoint " +
                    std::to_string(currentIndex) + "; the route stops");
        setEnabled(false);
        return;
    }
    const float dt = static_cast<float>(time().deltaTime());
    if (stepTowardWaypoint(object(), *waypoints[currentIndex], moveSpeed, rotationSpeed, dt, m_turn)) {
        stepIndex();
    }
}

// Turns round and steps in the same call, so an end is not chosen twice running: three waypoints
// give 0, 1, 2, 1, 0, 1.
void WaypointFollower::stepIndex() {
    // Never below 0, because update() returns early on an empty route; the clamp needs that.
    const int last = static_cast<int>(waypoints.size()) - 1;
    if (goingForward && currentIndex >= last) {
        goingForward = false;
        --currentIndex;
    } else if (!goingForward && currentIndex <= 0) {
        goingForward = true;
        ++currentIndex;
    } else {
        currentIndex += goingForward ? 1 : -1;
    }
    // A route of a single waypoint has nowhere to turn to: the mover stays on it.
    currentIndex = std::clamp(currentIndex, 0, last);
}

} // namespace fw
