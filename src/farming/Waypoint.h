#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class SceneObject;

// Drives its object once along a chain of waypoints; at the last one the
// object is swapped for its `Idle` stand-in, placed where the mover stopped.
class Waypoint : public Behaviour {
public:
    Waypoint() : Behaviour("Waypoint") {}

    std::vector<SceneObject*> waypoints;
    float moveSpeed = 5.0f;
    float rotationSpeed = 5.0f;
    int currentIndex = 0;
    SceneObject* Idle = nullptr;

    void update() override;

private:
    void arriveAtEnd();
};

} // namespace fw
