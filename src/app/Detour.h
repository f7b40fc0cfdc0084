#pragma once

#include "platform/engine/Math.h"

#include <optional>

namespace fw {

namespace platform {
class PhysicsWorld;
class VehicleController;
} // namespace platform

// The way round what stands solid between a vehicle and where it is going (a
// barn, a tree): a point past the corner of the first obstacle on the straight
// line, as far out as the vehicle needs to clear it, on the side that makes
// the shorter way. Nothing when the line is clear.
class Detour {
public:
    static std::optional<platform::Vec3> around(platform::PhysicsWorld& world,
                                                const platform::VehicleController& vehicle, platform::Vec3 goal);
};

} // namespace fw
