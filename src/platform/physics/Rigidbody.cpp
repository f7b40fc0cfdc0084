#include "platform/physics/Rigidbody.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace fw::platform {

void Rigidbody::onEnable() {
    engine().system<PhysicsWorld>().add(*this);
}
// An engine without a physics world never took the body in (onEnable reported it).
void Rigidbody::onDisable() {
    if (auto* world = engine().findSystem<PhysicsWorld>()) {
        world->remove(*this);
    }
}

void Rigidbody::integrate(float dt) {
    if (isKinematic) {
        return;
    }
    SceneObject& o = object();
    if (velocity.sqrLength() > 0) {
        o.setPosition(o.position() + velocity * dt);
    }
    if (angularVelocityY != 0) {
        o.rotateWorld(Quat::angleAxis(angularVelocityY * dt, Vec3::up()));
    }
}

} // namespace fw::platform
