#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class SceneObject;

// Drives its object back and forth along a chain of waypoints, forever.
class WaypointFollower : public Behaviour {
public:
    WaypointFollower() : Behaviour("WaypointFollower") {}

    std::vector<SceneObject*> waypoints;
    float moveSpeed = 5.0f;
    float rotationSpeed = 5.0f;
    int currentIndex = 0;
    bool goingForward = true;

    void update() override;

private:
    void stepIndex();
};

} // namespace fw
