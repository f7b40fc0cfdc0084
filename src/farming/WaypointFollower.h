#pragma once

#include "platform/engine/Behaviour.h"
#include "farming/RouteMotion.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Drives its object back and forth along a chain of waypoints, forever.
class WaypointFollower : public platform::Behaviour {
public:
    WaypointFollower() : platform::Behaviour("WaypointFollower") {}

    std::vector<platform::SceneObject*> waypoints;
    float moveSpeed = 5.0f;
    float rotationSpeed = 5.0f;
    int currentIndex = 0;
    bool goingForward = true;

    void update() override;

private:
    void stepIndex();

    RouteTurn m_turn;
};

} // namespace fw
