#include "platform/vehicle/VehicleController.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace fw::platform {

namespace {
float clampInput(float v) {
    return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
}
} // namespace

void VehicleController::clearInputs() {
    throttleInput = steerInput = brakeInput = 0.0f;
    m_speed = 0.0f;
    if (auto* body = object().getComponent<Rigidbody>()) {
        body->velocity = Vec3::zero();
        body->angularVelocityY = 0.0f;
    }
}

void VehicleController::fixedUpdate() {
    auto* body = object().getComponent<Rigidbody>();
    if (!body || body->isKinematic) {
        return;
    }
    float dt = static_cast<float>(time().fixedDeltaTime());
    float throttle = clampInput(throttleInput);
    float steer = clampInput(steerInput);
    float brake = std::fabs(clampInput(brakeInput));

    float target = throttle >= 0 ? throttle * maxSpeed : throttle * maxReverseSpeed;
    if (throttle != 0.0f) {
        m_speed = moveTowards(m_speed, target, acceleration * dt);
    } else {
        m_speed = moveTowards(m_speed, 0.0f, drag * dt);
    }
    if (brake > 0) {
        m_speed = moveTowards(m_speed, 0.0f, brakeDeceleration * brake * dt);
    }
    float speedFactor = std::clamp(std::fabs(m_speed) / minTurnSpeed, 0.0f, 1.0f);
    float direction = m_speed >= 0 ? 1.0f : -1.0f;
    body->angularVelocityY = steer * turnRate * speedFactor * direction;
    Vec3 forward = object().forward();
    forward.y = 0;
    body->velocity = forward.normalized() * m_speed;
}

void VehicleCamera::lateUpdate() {
    if (!target) {
        return;
    }
    Vec3 back = target->forward();
    back.y = 0;
    back = back.normalized();
    object().setPosition(target->position() - back * distance + Vec3{0, height, 0});
    object().lookAt(target->position());
}

} // namespace fw::platform
