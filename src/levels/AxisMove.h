#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace fw {

// Swings its object back and forth along one world axis, from where it stood on
// its first frame. It follows the game clock, so objects with the same settings
// move in step whenever they were placed.
class AxisMove : public platform::Behaviour {
public:
    enum class Axis { X, Y, Z };

    AxisMove();

    Axis moveAxis = Axis::X;
    float moveDistance = 2.0f;
    float moveSpeed = 2.0f;
    bool isMoving = true;
    platform::Vec3 startPos;

    void start() override;
    void update() override;

    void StopMovement() { isMoving = false; }

    // 0 up to `length` and back to 0 as t runs over 2 x `length`.
    static double pingPong(double t, double length);
};

} // namespace fw
