#include "app/Detour.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/VehicleController.h"

#include <array>
#include <span>

namespace fw {

namespace {
constexpr float kStepMetres = 1.0f;
// Half the widest vehicle with its tool (the sprayer's 6 m), looked along on either side of the way.
constexpr float kHalfWidthMetres = 3.0f;
// Room kept from an obstacle's side at its corners.
constexpr float kClearanceMetres = 6.0f;
constexpr float kReachedMetres = 4.0f;
// Counted against a corner from which the obstacle still hides the goal.
constexpr float kBlockedPenalty = 1000.0f;

// The distances along the way looked at together: the colliders that may
// stand in the way are sorted out once for each run of them.
constexpr int kStepsAtOnce = 8;

const platform::Collider* obstacleAt(platform::PhysicsWorld& world, platform::Vec3 at, float climbable) {
    return world.firstSolidAbove(std::span{&at, 1}, climbable).collider;
}

// The first obstacle on the ground a vehicle would meet between two points,
// the ends left out: by distance, then the middle of the way before either side.
const platform::Collider* firstObstacle(platform::PhysicsWorld& world, platform::Vec3 from, platform::Vec3 to,
                                        float climbable) {
    const float length = groundDistance(from, to);
    platform::Vec3 along = to - from;
    along.y = 0;
    along = along.normalized();
    const platform::Vec3 side = platform::Vec3{along.z, 0, -along.x} * kHalfWidthMetres;
    std::array<platform::Vec3, 3 * kStepsAtOnce> points;
    size_t count = 0;
    for (float d = kStepMetres; d < length - kStepMetres; d += kStepMetres) {
        const platform::Vec3 at = from + along * d;
        points[count++] = at;
        points[count++] = at + side;
        points[count++] = at - side;
        if (count == points.size()) {
            if (const platform::Collider* c = world.firstSolidAbove(points, climbable).collider) {
                return c;
            }
            count = 0;
        }
    }
    return world.firstSolidAbove(std::span{points.data(), count}, climbable).collider;
}
} // namespace

std::optional<platform::Vec3> Detour::around(platform::PhysicsWorld& world,
                                             const platform::VehicleController& vehicle, platform::Vec3 goal) {
    const platform::Vec3 at = vehicle.object().position();
    const float climbable = at.y + vehicle.maxClimb;
    const platform::Collider* obstacle = firstObstacle(world, at, goal, climbable);
    // An obstacle the vehicle already stands in, or the goal does, is left to backing away.
    if (!obstacle || obstacle->containsXZ(at) || obstacle->containsXZ(goal)) {
        return std::nullopt;
    }
    const platform::Bounds b = obstacle->worldBounds();
    const float x0 = b.min.x - kClearanceMetres, x1 = b.max.x + kClearanceMetres;
    const float z0 = b.min.z - kClearanceMetres, z1 = b.max.z + kClearanceMetres;
    const std::array<platform::Vec3, 4> corners{
        platform::Vec3{x0, at.y, z0}, platform::Vec3{x0, at.y, z1}, platform::Vec3{x1, at.y, z0},
        platform::Vec3{x1, at.y, z1}};
    // Corners already reached are passed on from; one that sees the goal past
    // the obstacle goes before one that does not.
    std::optional<platform::Vec3> best;
    float shortest = 0;
    for (const platform::Vec3& corner : corners) {
        if (groundDistance(at, corner) < kReachedMetres || obstacleAt(world, corner, climbable) ||
            firstObstacle(world, at, corner, climbable) == obstacle) {
            continue;
        }
        const bool seesGoal = firstObstacle(world, corner, goal, climbable) != obstacle;
        const float way = groundDistance(at, corner) + groundDistance(corner, goal) + (seesGoal ? 0 : kBlockedPenalty);
        if (!best || way < shortest) {
            best = corner;
            shortest = way;
        }
    }
    return best;
}

} // namespace fw
