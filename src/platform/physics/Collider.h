#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

#include <algorithm>
#include <cstdint>

namespace fw::platform {

class Rigidbody;

// Axis-aligned bounds in world space.
struct Bounds {
    Vec3 min;
    Vec3 max;

    bool intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    bool containsXZ(const Vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.z >= min.z && p.z <= max.z;
    }
    // Grow to take in another box too.
    void encapsulate(const Bounds& o) {
        min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)};
        max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)};
    }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

// A shape for contacts: solid (wheels stand on it) or a trigger (contacts are
// reported, nothing is blocked). A collider without a rigid body is static:
// it must not move while enabled (re-enable it after moving it).
class Collider : public Behaviour {
public:
    explicit Collider(std::string_view typeName, bool trigger = false) : Behaviour(typeName), m_trigger(trigger) {}
    // A copy is a shape of its own, out of the world until it is enabled.
    Collider(const Collider& other) : Behaviour(other), m_trigger(other.m_trigger) {}

    bool isTrigger() const { return m_trigger; }
    // Takes effect from the next physics step, for a static collider too, and
    // for what the front ends and the autopilot see at once.
    void setTrigger(bool trigger);

    virtual Bounds worldBounds() const = 0;
    // The rigid body on this object or the nearest parent, if any.
    Rigidbody* attachedRigidbody() const;
    // Whether a world point (on the ground plane) lies inside the shape.
    virtual bool containsXZ(const Vec3& world) const { return worldBounds().containsXZ(world); }
    // Height of the shape's top at a ground point inside it.
    virtual float topAt(const Vec3&) const { return worldBounds().max.y; }
    // False only when no ground point of `area` lies inside the shape with
    // its top above `height`; true whenever that cannot be ruled out cheaply.
    virtual bool mayStandAbove(const Bounds&, float) const { return true; }

    void onEnable() override;
    void onDisable() override;

    uint32_t physicsId() const { return m_physicsId; }

private:
    friend class PhysicsWorld;
    bool m_trigger = false;
    uint32_t m_physicsId = 0;
    int32_t m_index = -1;
};

// A box of `size`, centred at `center` in the object's local space, turned and
// scaled with the object.
class BoxCollider : public Collider {
public:
    BoxCollider() : Collider("BoxCollider") {}
    BoxCollider(Vec3 center, Vec3 size, bool trigger)
        : Collider("BoxCollider", trigger), center(center), size(size) {}

    Vec3 center;
    Vec3 size = Vec3::one();

    // Kept while the world transform, centre and size stay.
    Bounds worldBounds() const override;
    bool containsXZ(const Vec3& world) const override;
    // The top of the world bounds, as worldBounds() gives it.
    float topAt(const Vec3&) const override;
    bool mayStandAbove(const Bounds& area, float height) const override;

private:
    // The world bounds, and ground-plane bounds a little wider than the shape
    // so most points far from it are turned away before the exact test. Kept
    // while the world transform, centre and size stay; only an upright,
    // properly scaled box has the wider ones (a tilted one reaches without end
    // along its own up).
    struct Reach {
        uint64_t worldStamp = 0;
        Vec3 center;
        Vec3 size;
        Bounds bounds;
        bool bounded = false;
        float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    };
    // The world bounds, kept on the same terms.
    struct KeptBounds {
        uint64_t worldStamp = 0;
        Vec3 center;
        Vec3 size;
        Bounds bounds;
    };
    const Reach& reach() const;
    Bounds computeWorldBounds() const;
    bool mayContainXZ(const Vec3& world) const;

    mutable KeptBounds m_bounds;
    mutable Reach m_reach;
};

} // namespace fw::platform
