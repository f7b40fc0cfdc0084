#include "farming/RouteMotion.h"

#include "platform/engine/LookRotationCache.h"
#include "platform/engine/SceneObject.h"

namespace fw {

namespace {
constexpr float kStandStill = 1e-5f;
constexpr float kArrival = 0.1f;
} // namespace

bool stepTowardWaypoint(platform::SceneObject& mover, const platform::SceneObject& target, float moveSpeed,
                        float rotationSpeed, float dt, platform::LookRotationCache& heading) {
    const platform::Vec3 goal = target.position();
    const platform::Vec3 offset = goal - mover.position();
    const float gap = offset.length();
    const platform::Vec3 direction = gap > kStandStill ? offset / gap : platform::Vec3::zero();
    mover.setPosition(moveTowards(mover.position(), goal, moveSpeed * dt));
    if (direction != platform::Vec3::zero()) {
        mover.setRotation(slerp(mover.rotation(), heading(direction), rotationSpeed * dt));
    }
    return distance(mover.position(), goal) < kArrival;
}

} // namespace fw
