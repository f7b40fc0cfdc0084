/*
 * Works out where box colliders lie in the world and passes colliders to and from the physics
 * world as they are enabled, disabled or switched between solid and trigger. Box queries go
 * through two caches keyed on the object's world stamp, centre and size, so a resting box costs a
 * comparison instead of a transform. Ground-point tests first try the widened bounds from the
 * cached reach, and only points that pass are taken into local space.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fw::platform {

// The search starts at the collider's own object and the nearest body wins, even a disabled one;
// PhysicsWorld::refreshBodies() checks for that itself.
Rigidbody* Collider::attachedRigidbody() const {
    for (SceneObject* o = &object(); o; o = o->parent()) {
        if (auto* body = o->getComponent<Rigidbody>()) {
            return body;
        }
    }
    return nullptr;
}

void Collider::setTrigger(bool trigger) {
    if (trigger == m_trigger) {
        return;
    }
    m_trigger = trigger;
    shapeChanged();
    // Outside the world the index is -1 and nothing needs telling: add() reads the flag when the
    // collider is enabled.
    if (m_index >= 0) {
        engine().system<PhysicsWorld>().triggerChanged(*this);
    }
}

void Collider::onEnable() {
    engine().system<PhysicsWorld>().add(*this);
}
// An engine without a physics world never took the collider in (onEnable reported it).
void Collider::onDisable() {
    if (auto* world = engine().findSystem<PhysicsWorld>()) {
        world->remove(*this);
    }
}

Bounds BoxCollider::worldBounds() const {
    const uint64_t stamp = object().worldStamp();
    if (stamp != m_bounds.worldStamp || !bitIdentical(center, m_bounds.center) ||
        !bitIdentical(size, m_bounds.size)) {
        m_bounds = {stamp, center, size, computeWorldBounds()};
    }
    return m_bounds.bounds;
}

Bounds BoxCollider::computeWorldBounds() const {
    const SceneObject& o = object();
    Vec3 half = size.scaled(o.lossyScale()) * 0.5f;
    // A mirrored scale or negative size would give negative half extents, so the sign is dropped.
    half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    Vec3 c = o.transformPoint(center);
    Quat r = o.rotation();
    // Extent of the rotated box along each world axis.
    Vec3 ax = r * Vec3{half.x, 0, 0};
    Vec3 ay = r * Vec3{0, half.y, 0};
    Vec3 az = r * Vec3{0, 0, half.z};
    // With half extents of 1 on x and z and a 45 degree turn about y, x reaches about 0.707 +
    // 0.707 = 1.414.
    Vec3 e{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
           std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
           std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    return {c - e, c + e};
}

const BoxCollider::Reach& BoxCollider::reach() const {
    const SceneObject& o = object();
    const uint64_t stamp = o.worldStamp();
    if (stamp == m_reach.worldStamp && bitIdentical(center, m_reach.center) &&
        bitIdentical(size, m_reach.size)) {
        return m_reach;
    }
    const Quat r = o.rotation();
    const Vec3 s = o.lossyScale();
    const Vec3 p = o.position();
    const Bounds b = worldBounds();
    auto usable = [](float v) { return std::isfinite(v) && std::fabs(v) >= 1e-6f; };
    // Far wider than the rounding of either computation, which grows with the
    // size of the coordinates involved.
    const float magnitude =
        std::max({std::fabs(p.x), std::fabs(p.z), std::fabs(b.min.x), std::fabs(b.max.x), std::fabs(b.min.z),
                  std::fabs(b.max.z), std::fabs(center.x * s.x), std::fabs(center.z * s.z)});
    // Coordinates up to 99 give a margin of 0.01.
    const float margin = 1e-4f * (1.0f + magnitude);
    m_reach =
        Reach{stamp,           center, size, b, false, b.min.x - margin, b.max.x + margin, b.min.z - margin,
              b.max.z + margin};
    // With x and z of the rotation zero the box turns only about y, so a point's height cannot
    // affect its local x and z.
    m_reach.bounded = r.x == 0.0f && r.z == 0.0f && usable(s.x) && usable(s.z) && std::isfinite(margin) &&
                      std::isfinite(m_reach.minX) && std::isfinite(m_reach.maxX) &&
                      std::isfinite(m_reach.minZ) && std::isfinite(m_reach.maxZ);
    return m_reach;
}

bool BoxCollider::mayContainXZ(const Vec3& world) const {
    const Reach& r = reach();
    return !r.bounded || (world.x >= r.minX && world.x <= r.maxX && world.z >= r.minZ && world.z <= r.maxZ);
}

float BoxCollider::topAt(const Vec3&) const {
    return reach().bounds.max.y;
}

bool BoxCollider::mayStandAbove(const Bounds& area, float height) const {
    const Reach& r = reach();
    // Written as a negation so that a NaN top or height also answers false, as the exact
    // comparison with topAt() would.
    if (!(r.bounds.max.y > height)) {
        return false;
    }
    return !r.bounded ||
           (area.min.x <= r.maxX && area.max.x >= r.minX && area.min.z <= r.maxZ && area.max.z >= r.minZ);
}

bool BoxCollider::containsXZ(const Vec3& world) const {
    if (!mayContainXZ(world)) {
        return false;
    }
    // The inverse transform undoes the scale, so the unscaled size is compared; a negative size
    // contains no point.
    Vec3 local = object().inverseTransformPoint(world) - center;
    return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.z) <= size.z * 0.5f;
}

} // namespace fw::platform
