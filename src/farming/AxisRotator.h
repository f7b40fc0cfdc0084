#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

// Turns its object about its own axes at `rotationSpeed` degrees per second
// of scaled time, so it stands still while the game is paused.
class AxisRotator : public platform::Behaviour {
public:
    AxisRotator() : platform::Behaviour("AxisRotator") {}

    bool rotateX = false;
    bool rotateY = true;
    bool rotateZ = false;
    bool forwardX = true;
    bool forwardY = true;
    bool forwardZ = true;
    float rotationSpeed = 50.0f;

    void update() override;
};

} // namespace fw
