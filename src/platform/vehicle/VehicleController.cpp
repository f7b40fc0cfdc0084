#include "platform/vehicle/VehicleController.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fw::platform {

namespace {
// Probes along the edges of a vehicle's shapes: closer than the thinnest fence.
constexpr float kProbeSpacing = 0.4f;

// A NaN let through here would stay in m_speed from step to step, so non-finite input counts as no
// input.
float clampInput(float v) {
    return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
}

void liveBoxes(const SceneObject& o, std::vector<const BoxCollider*>& out) {
    if (!o.activeInHierarchy()) {
        return;
    }
    for (const auto& component : o.components()) {
        const auto* box = component->as<const BoxCollider>();
        if (box && box->isAlive() && box->enabled()) {
            out.push_back(box);
        }
    }
    for (size_t i = 0; i < o.childCount(); ++i) {
        liveBoxes(*o.child(i), out);
    }
}
} // namespace

// Which boxes are live changes only when something is made, moved in the
// hierarchy, switched on or off, or destroyed; whether one is solid is read each step.
void VehicleController::findShapes() {
    const Engine& e = engine();
    if (e.structureStamp() != m_boxesStructure || e.activityStamp() != m_boxesActivity) {
        m_boxes.clear();
        liveBoxes(object(), m_boxes);
        m_boxesStructure = e.structureStamp();
        m_boxesActivity = e.activityStamp();
    }
    m_shapes.clear();
    for (const BoxCollider* box : m_boxes) {
        if (!box->isTrigger()) {
            m_shapes.push_back(box);
        }
    }
}

// The probes lie on the shapes' edges, inside their world bounds: when nothing
// solid stands higher than the wheels climb anywhere under those bounds moved
// by the step, no probe can meet an obstacle.
bool VehicleController::mayMeetObstacle(PhysicsWorld& world, const Vec3& step) const {
    if (m_shapes.empty()) {
        return false;
    }
    auto finite = [](const Bounds& b) {
        return std::isfinite(b.min.x) && std::isfinite(b.max.x) && std::isfinite(b.min.z) && std::isfinite(b.max.z);
    };
    Bounds area = m_shapes.front()->worldBounds();
    for (const BoxCollider* box : m_shapes) {
        const Bounds b = box->worldBounds();
        if (!finite(b)) {
            return true; // only the probes themselves can tell
        }
        area.encapsulate(b);
    }
    const float magnitude = std::max({std::fabs(area.min.x), std::fabs(area.max.x), std::fabs(area.min.z),
                                      std::fabs(area.max.z), std::fabs(step.x), std::fabs(step.z)});
    const float margin = 1e-3f * (1.0f + magnitude); // wider than the rounding of a probe's transform
    const Vec3 grow{margin, 0, margin};
    const Bounds moved{area.min + step - grow, area.max + step + grow};
    return !finite(moved) || world.maySolidStandAbove(moved, object().position().y + maxClimb);
}

void VehicleController::placeProbes() {
    m_probes.clear();
    for (const BoxCollider* box : m_shapes) {
        const float halfX = box->size.x * 0.5f;
        const float halfZ = box->size.z * 0.5f;
        const int alongX = std::max(1, static_cast<int>(std::ceil(box->size.x / kProbeSpacing)));
        const int alongZ = std::max(1, static_cast<int>(std::ceil(box->size.z / kProbeSpacing)));
        auto probe = [&](float x, float z) {
            m_probes.push_back(box->object().transformPoint(box->center + Vec3{x, 0, z}));
        };
        for (int i = 0; i <= alongX; ++i) {
            float x = -halfX + box->size.x * static_cast<float>(i) / static_cast<float>(alongX);
            probe(x, -halfZ);
            probe(x, halfZ);
        }
        for (int i = 1; i < alongZ; ++i) {
            float z = -halfZ + box->size.z * static_cast<float>(i) / static_cast<float>(alongZ);
            probe(-halfX, z);
            probe(halfX, z);
        }
    }
}

int VehicleController::pointsInObstacles(PhysicsWorld& world, const Vec3& step) {
    m_moved.clear();
    for (const Vec3& p : m_probes) {
        m_moved.push_back(p + step);
    }
    return static_cast<int>(world.countUnderSolidsAbove(m_moved, object().position().y + maxClimb));
}

void VehicleController::clearInputs() {
    throttleInput = steerInput = brakeInput = 0.0f;
    // fixedUpdate writes the body's velocity from m_speed, so clearing the body alone would let
    // the old speed return at the next step.
    m_speed = 0.0f;
    m_steerAngle = 0.0f;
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
        // Above the target (a lower throttle, a top speed just lowered) the engine brakes.
        bool easing = std::fabs(m_speed) > std::fabs(target) && m_speed * target >= 0;
        m_speed = moveTowards(m_speed, target, (easing ? engineBraking : acceleration) * dt);
    } else {
        m_speed = moveTowards(m_speed, 0.0f, engineBraking * dt);
    }
    if (brake > 0) {
        m_speed = moveTowards(m_speed, 0.0f, brakeDeceleration * brake * dt);
    }
    m_steerAngle = moveTowards(m_steerAngle, steer, steeringSpeed * dt);

    Vec3 forward = object().forward();
    forward.y = 0;
    Vec3 step = forward.normalized() * (m_speed * dt);
    // Into a wall or a fence the vehicle stops; out of one (it was placed
    // touching it) it may always move.
    auto* world = engine().findSystem<PhysicsWorld>();
    if (m_speed != 0.0f && world) {
        findShapes();
    }
    if (m_speed != 0.0f && world && mayMeetObstacle(*world, step)) {
        placeProbes();
        const int after = pointsInObstacles(*world, step);
        if (after > 0 && after > pointsInObstacles(*world, Vec3::zero())) {
            m_speed = 0.0f;
        }
    }
    const float radius = std::max(minTurnRadius, 0.5f);
    body->angularVelocityY = m_steerAngle * m_speed / radius * 180.0f / std::numbers::pi_v<float>;
    body->velocity = forward.normalized() * m_speed;
}

void VehicleCamera::lateUpdate() {
    if (!target) {
        return;
    }
    Vec3 back = target->forward();
    back.y = 0;
    back = back.normalized();
    object().setPosition(target->position() - back * distance + Vec3{0, standingHeight(), 0});
    object().lookAt(target->position() + Vec3{0, minRise > 0 ? kLookHeight : 0, 0});
}

} // namespace fw::platform
