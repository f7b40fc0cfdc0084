/*
 * Adds a small turn each frame, built from one signed rate per axis and scaled by the frame time.
 */
#include "farming/AxisRotator.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace fw {

namespace {
float rate(bool rotate, bool forward, float speed) {
    if (!rotate) {
        return 0.0f;
    }
    // Forward picks only the sign: a speed of 50 gives 50 or -50 degrees per second.
    return forward ? speed : -speed;
}
} // namespace

void AxisRotator::update() {
    float dt = static_cast<float>(time().deltaTime());
    if (dt == 0.0f) {
        return;
    }
    object().rotate(platform::Vec3{rate(rotateX, forwardX, rotationSpeed),
                                   rate(rotateY, forwardY, rotationSpeed),
                                   rate(rotateZ, forwardZ, rotationSpeed)} *
                    dt);
}

} // namespace fw
