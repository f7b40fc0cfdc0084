#include "farming/RouteMotion.h"

#include "platform/engine/SceneObject.h"

namespace fw {

namespace {
constexpr float kStandStill = 1e-5f;
constexpr float kArrival = 0.1f;
} // namespace

bool stepTowardWaypoint(SceneObject& mover, const SceneObject& target, float moveSpeed, float rotationSpeed,
                        float dt) {
    const Vec3 goal = target.position();
    const Vec3 offset = goal - mover.position();
    const float gap = offset.length();
    const Vec3 direction = gap > kStandStill ? offset / gap : Vec3::zero();
    mover.setPosition(moveTowards(mover.position(), goal, moveSpeed * dt));
    if (direction != Vec3::zero()) {
        mover.setRotation(slerp(mover.rotation(), Quat::lookRotation(direction), rotationSpeed * dt));
    }
    return distance(mover.position(), goal) < kArrival;
}

} // namespace fw
