#pragma once

#include "platform/engine/Math.h"
#include "platform/physics/Collider.h"

#include <vector>

namespace fw {

// Back-and-forth passes over a rectangular field, as a farmer works it: lanes
// along the field's long side, one vehicle's working width apart, each run
// from a point outside one edge to a point outside the other so the turns
// happen off the field. Neighbouring passes are driven a few lanes apart, which
// leaves room for a U-turn at the vehicle's tightest radius; once every lane
// is done the sweep starts over half a lane across, until whoever drives it
// sees the work is finished.
class FieldSweep {
public:
    FieldSweep(const platform::Bounds& area, float laneWidth, float turningRadius, platform::Vec3 from);

    // The point to drive to now, given where the vehicle is.
    platform::Vec3 target(platform::Vec3 vehicle);
    // Passes over the whole field begun so far (1 on the first).
    int round() const { return m_round; }

private:
    void plan();

    platform::Bounds m_area;
    float m_laneWidth;
    float m_turningRadius;
    bool m_alongZ;
    int m_round = 0;
    std::vector<platform::Vec3> m_points;
    size_t m_next = 0;
};

} // namespace fw
