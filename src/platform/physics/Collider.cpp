#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace fw::platform {

Rigidbody* Collider::attachedRigidbody() const {
    for (SceneObject* o = &object(); o; o = o->parent()) {
        if (auto* body = o->getComponent<Rigidbody>()) {
            return body;
        }
    }
    return nullptr;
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
    const SceneObject& o = object();
    Vec3 half = size.scaled(o.lossyScale()) * 0.5f;
    half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    Vec3 c = o.transformPoint(center);
    Quat r = o.rotation();
    // Extent of the rotated box along each world axis.
    Vec3 ax = r * Vec3{half.x, 0, 0};
    Vec3 ay = r * Vec3{0, half.y, 0};
    Vec3 az = r * Vec3{0, 0, half.z};
    Vec3 e{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
           std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
           std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    return {c - e, c + e};
}

bool BoxCollider::containsXZ(const Vec3& world) const {
    Vec3 local = object().inverseTransformPoint(world) - center;
    return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.z) <= size.z * 0.5f;
}

} // namespace fw::platform
