#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace fw::platform {

class BoxCollider;
class PhysicsWorld;
class Rigidbody;

// Drives its object's rigid body from throttle, steer and brake inputs in
// -1..1, with a simple model: speed follows the throttle up to a top speed,
// brakes and engine braking slow it (letting go of the throttle stops it within
// a few metres), and the front wheels turn toward the steer input at a
// steering speed, so the wheel's angle is a state the front ends show. The
// vehicle drives on a circle whose radius the wheel's angle sets (full lock:
// the tightest turn), so a vehicle at rest does not turn. Solid obstacles that
// stand higher than a wheel climbs (walls, fences) stop it. Whoever drives it
// (the player's front end, the autopilot, a test) writes the inputs. Disabled,
// it neither reads inputs nor drives.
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
    float engineBraking = 6.0f; // m/s^2 with no throttle
    float minTurnRadius = 5.0f; // metres, at full lock
    float steeringSpeed = 2.5f; // wheel travel per second, in steer units (full lock in 0.4 s)
    float maxClimb = 0.3f;      // obstacles whose top stands higher above the wheels stop the vehicle

    float speed() const { return m_speed; }
    // The front wheels' angle, -1 (full left) to 1 (full right).
    float steerAngle() const { return m_steerAngle; }
    // Clear the inputs and the speed, and stop the body.
    void clearInputs();

    void fixedUpdate() override;

private:
    // The vehicle's solid shapes, and the probe points along their edges, where it stands now.
    void findShapes();
    void placeProbes();
    // False when no probe can stand in an obstacle once the body has moved by `step`.
    bool mayMeetObstacle(PhysicsWorld& world, const Vec3& step) const;
    // How many probe points stand in an obstacle once the body has moved by `step`.
    int pointsInObstacles(PhysicsWorld& world, const Vec3& step);

    float m_speed = 0.0f;
    float m_steerAngle = 0.0f;
    // The solid shapes and probe points of this step, kept so probing allocates nothing.
    std::vector<const BoxCollider*> m_shapes;
    std::vector<Vec3> m_probes;
    std::vector<Vec3> m_moved; // the probes moved by a step
    // The live box colliders of the vehicle and its children, and the engine's
    // stamps they were gathered at.
    std::vector<const BoxCollider*> m_boxes;
    uint64_t m_boxesStructure = 0;
    uint64_t m_boxesActivity = 0;
};

// The camera that follows a vehicle from behind and above.
class VehicleCamera : public Behaviour {
public:
    VehicleCamera() : Behaviour("VehicleCamera") {}

    SceneObject* target = nullptr;
    float distance = 8.0f; // third-person distance behind the target
    float height = 3.5f;
    // The least the camera rises per metre it stands back, so that what the
    // vehicle tows (a tall tank, a trolley) does not hide it: 0 keeps `height`.
    float minRise = 0.0f;
    // The height the camera looks at above its target.
    static constexpr float kLookHeight = 1.2f;

    // The height it stands at: `height`, or higher to look over the load.
    float standingHeight() const { return std::max(height, kLookHeight + minRise * distance); }

    void lateUpdate() override;
};

} // namespace fw::platform
