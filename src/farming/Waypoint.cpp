/*
 * Moves the object toward waypoints[currentIndex] each frame and raises the index when
 * stepTowardWaypoint() reports true. An index out of range or an empty entry logs an error and
 * disables the component.
 */
#include "farming/Waypoint.h"

#include "farming/RouteMotion.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <string>

namespace fw {

void Waypoint::update() {
    if (waypoints.empty()) {
        return;
    }
    if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= waypoints.size() ||
        !waypoints[currentIndex]) {
        log().error("Waypoint on " + object().name() + ": no waypoint " + std::to_string(currentIndex) +
                    "; the route stops");
        setEnabled(false);
        return;
    }
    const float dt = static_cast<float>(time().deltaTime());
    if (!stepTowardWaypoint(object(), *waypoints[currentIndex], moveSpeed, rotationSpeed, dt, m_turn)) {
        return;
    }
    if (static_cast<size_t>(currentIndex) + 1 == waypoints.size()) {
        arriveAtEnd();
    } else {
        ++currentIndex;
    }
}

void Waypoint::arriveAtEnd() {
    if (Idle) {
        Idle->setPosition(object().position());
        Idle->setRotation(object().rotation());
        Idle->setActive(true);
    }
    object().setActive(false);
}

} // namespace fw
