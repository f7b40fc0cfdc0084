#pragma once

#include "platform/engine/Behaviour.h"

namespace fw::platform {

class Rigidbody;

// Drives its object's rigid body from throttle, steer and brake inputs in
// -1..1, with a simple model: speed follows the throttle up to a top speed,
// brakes and rolling drag slow it, and the heading turns with steering in
// proportion to speed (a vehicle at rest does not turn). Whoever drives it (the
// player's front end, the autopilot, a test) writes the inputs. Disabled, it
// neither reads inputs nor drives.
class VehicleController : public Behaviour {
public:
    VehicleController() : Behaviour("VehicleController") {}

    float throttleInput = 0.0f;
    float steerInput = 0.0f;
    float brakeInput = 0.0f;

    float maxSpeed = 8.0f;        // m/s forward
    float maxReverseSpeed = 3.0f; // m/s
    float acceleration = 4.0f;    // m/s^2 at full throttle
    float brakeDeceleration = 10.0f;
    float drag = 1.0f;         // m/s^2 with no throttle
    float turnRate = 45.0f;    // degrees per second at full steer and top speed...
    float minTurnSpeed = 2.0f; // ...and at any speed above this one

    float speed() const { return m_speed; }
    // Clear the inputs and the speed, and stop the body.
    void clearInputs();

    void fixedUpdate() override;

private:
    float m_speed = 0.0f;
};

// The camera that follows a vehicle from behind and above.
class VehicleCamera : public Behaviour {
public:
    VehicleCamera() : Behaviour("VehicleCamera") {}

    SceneObject* target = nullptr;
    float distance = 8.0f; // third-person distance behind the target
    float height = 3.5f;

    void lateUpdate() override;
};

} // namespace fw::platform
