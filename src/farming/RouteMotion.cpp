/*
 * Moves an object along a route one frame at a time. stepTowardWaypoint() shifts the position
 * first, then hands the heading to turnToward(), which skips the work when the caller's RouteTurn
 * shows that the same inputs last changed nothing. That record must persist between frames and
 * belong to one mover.
 */
#include "farming/RouteMotion.h"

#include "platform/engine/SceneObject.h"

namespace fw {

namespace {
// Below this gap there is no usable direction, and dividing by it could blow up.
constexpr float kStandStill = 1e-5f;
constexpr float kArrival = 0.1f;

// The world rotation follows from the mover's own and its parent's, so the
// turn's result does too: the same four as a turn that changed nothing change nothing.
void turnToward(platform::SceneObject& mover, const platform::Quat& heading, float factor, RouteTurn& turn) {
    const platform::SceneObject* parent = mover.parent();
    const platform::Quat parentRotation = parent ? parent->rotation() : platform::Quat::identity();
    const platform::Quat before = mover.localRotation();
    // Exact bits are compared, so a skip can never hide a small change. If anything else rotates
    // the mover or its parent, the turn is worked out again.
    if (turn.steady && (parent != nullptr) == turn.hadParent && platform::bitIdentical(before, turn.local) &&
        platform::bitIdentical(parentRotation, turn.parent) && platform::bitIdentical(heading, turn.target) &&
        platform::bitIdentical(factor, turn.factor)) {
        return;
    }
    mover.setRotation(slerp(mover.rotation(), heading, factor));
    // Read back after the write, so steady means the stored rotation itself did not change.
    turn.steady = platform::bitIdentical(mover.localRotation(), before);
    turn.hadParent = parent != nullptr;
    turn.local = before;
    turn.parent = parentRotation;
    turn.target = heading;
    turn.factor = factor;
}
} // namespace

bool stepTowardWaypoint(platform::SceneObject& mover, const platform::SceneObject& target, float moveSpeed,
                        float rotationSpeed, float dt, RouteTurn& turn) {
    const platform::Vec3 goal = target.position();
    // Measured before the move, so a step that lands on the goal still has a heading.
    const platform::Vec3 offset = goal - mover.position();
    const float gap = offset.length();
    const platform::Vec3 direction = gap > kStandStill ? offset / gap : platform::Vec3::zero();
    mover.setPosition(moveTowards(mover.position(), goal, moveSpeed * dt));
    if (direction != platform::Vec3::zero()) {
        turnToward(mover, turn.heading(direction), rotationSpeed * dt, turn);
    }
    // Tested after the move: from 0.15 away, a step of 0.1 leaves 0.05 and reports arrival in the
    // same frame.
    return distance(mover.position(), goal) < kArrival;
}

} // namespace fw
