#include "levels/AxisMove.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace fw {

AxisMove::AxisMove() : platform::Behaviour("AxisMove") {
    operation("StopMovement", &AxisMove::StopMovement);
}

void AxisMove::start() {
    startPos = object().position();
}

double AxisMove::pingPong(double t, double length) {
    if (!(length > 0.0)) {
        return 0.0; // no distance to travel
    }
    double r = std::clamp(t - 2.0 * length * std::floor(t / (2.0 * length)), 0.0, 2.0 * length);
    return length - std::abs(r - length);
}

void AxisMove::update() {
    if (!isMoving) {
        return;
    }
    // The clock stays in double: float seconds would make the swing jitter after a long session.
    auto offset = static_cast<float>(pingPong(time().time() * moveSpeed, moveDistance));
    platform::Vec3 p = startPos;
    switch (moveAxis) {
    case Axis::X:
        p.x += offset;
        break;
    case Axis::Y:
        p.y += offset;
        break;
    case Axis::Z:
        p.z += offset;
        break;
    }
    object().setPosition(p);
}

} // namespace fw
