#pragma once

#include "platform/engine/Behaviour.h"
#include "farming/RouteMotion.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Drives its object once along a chain of waypoints; at the last one the
// object is swapped for its `Idle` stand-in, placed where the mover stopped.
class Waypoint : public platform::Behaviour {
public:
    Waypoint() : platform::Behaviour("Waypoint") {}

    std::vector<platform::SceneObject*> waypoints;
    float moveSpeed = 5.0f;
    float rotationSpeed = 5.0f;
    int currentIndex = 0;
    platform::SceneObject* Idle = nullptr;

    void update() override;

private:
    void arriveAtEnd();

    RouteTurn m_turn;
};

} // namespace fw
