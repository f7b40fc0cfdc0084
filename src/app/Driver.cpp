/*
 * Turns a vehicle's pose and a target point into throttle, steering and brake values. toward()
 * takes the bearing, checks whether the point is too close to turn onto, and derives the steering
 * and a wanted speed; apply() copies the result to the controller. Nothing is kept between calls,
 * so the inputs hold only for the pose they were computed from.
 */
#include "app/Driver.h"

#include "platform/engine/SceneObject.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fw {

namespace {

constexpr float kFullLockDegrees = 25.0f;  // bearing at which the wheel is fully turned
constexpr float kStraightDegrees = 15.0f;  // within this the vehicle keeps its cruise speed
constexpr float kTightTurnDegrees = 70.0f; // beyond this it turns at its slowest steering speed
constexpr float kTurnSpeed = 2.5f;         // m/s, the slowest steering speed

platform::Vec3 flat(platform::Vec3 v) {
    v.y = 0;
    return v;
}

} // namespace

// Headings are measured from +Z toward +X. Their difference can pass half a turn and is wrapped: a
// nose at 170 and a point at -170 give -340, which becomes 20.
float Driver::bearing(const platform::VehicleController& vehicle, platform::Vec3 point) {
    const platform::SceneObject& body = vehicle.object();
    const platform::Vec3 nose = flat(body.forward());
    const platform::Vec3 toPoint = flat(point - body.position());
    const float headingOfNose = std::atan2(nose.x, nose.z);
    const float headingOfPoint = std::atan2(toPoint.x, toPoint.z);
    float degrees = (headingOfPoint - headingOfNose) * 180.0f / std::numbers::pi_v<float>;
    while (degrees > 180.0f) {
        degrees -= 360.0f;
    }
    while (degrees < -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

float Driver::turningRadius(const platform::VehicleController& vehicle) {
    return std::max(vehicle.minTurnRadius, 0.5f);
}

Driver::Inputs Driver::toward(const platform::VehicleController& vehicle, platform::Vec3 point,
                              float cruiseSpeed) {
    const platform::SceneObject& body = vehicle.object();
    const float angle = bearing(vehicle, point);
    const float radius = turningRadius(vehicle);

    // The centre of the turn the vehicle would make toward the point.
    const platform::Vec3 side = flat(body.right()).normalized() * (angle >= 0 ? radius : -radius);
    const bool insideTurn = groundDistance(body.position() + side, point) < radius * 1.1f;

    Inputs inputs;
    // Proportional up to the full lock: 10 degrees off gives 0.4, and 25 or more gives 1.
    inputs.steer = insideTurn ? 0.0f : std::clamp(angle / kFullLockDegrees, -1.0f, 1.0f);

    const float turnSpeed = std::min(kTurnSpeed, vehicle.maxSpeed);
    float wanted = cruiseSpeed;
    const float off = std::fabs(angle);
    if (!insideTurn && off > kStraightDegrees) {
        // Blends from cruise speed at 15 degrees to turn speed at 70. With a cruise of 8 m/s, 42.5
        // degrees gives t = 0.5 and a wanted speed of 5.25.
        const float t = std::min((off - kStraightDegrees) / (kTightTurnDegrees - kStraightDegrees), 1.0f);
        wanted = cruiseSpeed + (turnSpeed - cruiseSpeed) * t;
    }
    // The 0.1 floor, here and below, keeps the throttle division away from zero.
    wanted = std::clamp(wanted, 0.0f, std::max(vehicle.maxSpeed, 0.1f));
    inputs.throttle = wanted / std::max(vehicle.maxSpeed, 0.1f);
    // The 1 m/s allowance keeps the brake from working against the throttle around the wanted
    // speed.
    if (vehicle.speed() > wanted + 1.0f) {
        inputs.brake = 0.5f;
    }
    return inputs;
}

Driver::Inputs Driver::halt(const platform::VehicleController& vehicle) {
    Inputs inputs;
    inputs.brake = std::fabs(vehicle.speed()) > 0.01f ? 1.0f : 0.0f;
    return inputs;
}

void Driver::apply(platform::VehicleController& vehicle, const Inputs& inputs) {
    vehicle.throttleInput = inputs.throttle;
    vehicle.steerInput = inputs.steer;
    vehicle.brakeInput = inputs.brake;
}

} // namespace fw
