#include "app/FieldSweep.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {
constexpr float kReachedMetres = 2.5f;
} // namespace

FieldSweep::FieldSweep(const platform::Bounds& area, float laneWidth, float turningRadius,
                       platform::Vec3 from)
    : m_area(area), m_laneWidth(std::max(laneWidth, 0.5f)), m_turningRadius(std::max(turningRadius, 0.5f)),
      m_alongZ(area.size().z >= area.size().x) {
    plan();
    // Begin with the run whose start is nearest to where the vehicle stands.
    size_t best = 0;
    for (size_t i = 0; i < m_points.size(); i += 2) {
        if (groundDistance(m_points[i], from) < groundDistance(m_points[best], from)) {
            best = i;
        }
    }
    // Runs listed before this one are left out of the first round; later rounds begin at index 0.
    m_next = best;
}

void FieldSweep::plan() {
    ++m_round;
    m_points.clear();
    m_next = 0;
    const platform::Vec3 size = m_area.size();
    const float across = m_alongZ ? size.x : size.z;
    const float margin = m_turningRadius * 1.5f;
    // Lanes from half a lane inside one side; later rounds shift by half a lane.
    const float shift = (m_round % 2 == 0) ? m_laneWidth * 0.5f : 0.0f;
    std::vector<float> lanes;
    for (float offset = m_laneWidth * 0.5f + shift; offset < across; offset += m_laneWidth) {
        lanes.push_back(offset);
    }
    if (lanes.empty()) {
        lanes.push_back(across * 0.5f);
    } else if (shift == 0.0f && lanes.back() + m_laneWidth * 0.5f < across) {
        // The strip along the far side that the first round's lanes leave, worked as one more.
        lanes.push_back(across - m_laneWidth * 0.5f);
    }
    const size_t stride =
        std::max<size_t>(1, static_cast<size_t>(std::ceil(2.2f * m_turningRadius / m_laneWidth)));
    bool forward = true;
    for (size_t group = 0; group < stride; ++group) {
        for (size_t lane = group; lane < lanes.size(); lane += stride) {
            const float a = (m_alongZ ? m_area.min.x : m_area.min.z) + lanes[lane];
            const float lo = (m_alongZ ? m_area.min.z : m_area.min.x) - margin;
            const float hi = (m_alongZ ? m_area.max.z : m_area.max.x) + margin;
            const float from = forward ? lo : hi;
            const float to = forward ? hi : lo;
            m_points.push_back(m_alongZ ? platform::Vec3{a, 0, from} : platform::Vec3{from, 0, a});
            m_points.push_back(m_alongZ ? platform::Vec3{a, 0, to} : platform::Vec3{to, 0, a});
            forward = !forward;
        }
    }
}

platform::Vec3 FieldSweep::target(platform::Vec3 vehicle) {
    if (m_next < m_points.size() && groundDistance(m_points[m_next], vehicle) < kReachedMetres) {
        ++m_next;
    }
    // The end of a run also counts as reached once the vehicle is past it.
    if (m_next % 2 == 1 && m_next < m_points.size()) {
        const platform::Vec3 start = m_points[m_next - 1];
        const platform::Vec3 end = m_points[m_next];
        const platform::Vec3 run = end - start;
        // A positive product means the vehicle has crossed the line through the end at right
        // angles to the run, so passing wide of the point does not make it turn back.
        if (dot(vehicle - end, run) > 0) {
            ++m_next;
        }
    }
    if (m_next >= m_points.size()) {
        plan();
    }
    return m_points[m_next];
}

} // namespace fw
