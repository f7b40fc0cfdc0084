/*
 * Lays the field path once in start(), then moves the object along it in update(). Each frame
 * advance() moves t and segment on, the object is placed at that spline point and turned toward
 * one slightly ahead, and countDrop() measures from the new position. A path with fewer than four
 * points leaves the object where it stands.
 */
#include "farming/TractorWaypointFollower.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace fw {

namespace {
constexpr float kLeadLength = 2.0f;
constexpr float kLookAhead = 0.05f;
constexpr size_t kMinPoints = 4;
} // namespace

void TractorWaypointFollower::start() {
    GeneratePath();
    lastDropPosition = object().position();
}

void TractorWaypointFollower::GeneratePath() {
    pathPoints.clear();
    if (fieldLength < 0.0f || !(spacing > 0.0f)) {
        // A negative length gives no pass to lead into; a spacing of 0 or less would never end.
        log().error("TractorWaypointFollower on " + object().name() +
                    ": fieldLength must be 0 or more and spacing above 0; no path");
        return;
    }
    const platform::Vec3 origin = object().position();
    bool leftFirst = true;
    // With the default sizes s runs 0, 4 and so on to 28: 8 passes, 16 points, 18 with the two
    // lead points. Swapping the first side on each pass starts it at the side where the previous
    // one ended.
    for (float s = 0.0f; s <= fieldLength; s += spacing) {
        const platform::Vec3 left = origin + platform::Vec3{0, 0, s};
        const platform::Vec3 right = origin + platform::Vec3{fieldWidth, 0, s};
        pathPoints.push_back(leftFirst ? left : right);
        pathPoints.push_back(leftFirst ? right : left);
        leftFirst = !leftFirst;
    }
    const platform::Vec3 forward = object().forward();
    // A segment is driven between the middle two of its four points, so without these extra end
    // points the first and last passes would be left out.
    pathPoints.insert(pathPoints.begin(), pathPoints.front() - forward * kLeadLength);
    pathPoints.push_back(pathPoints.back() + forward * kLeadLength);
}

void TractorWaypointFollower::update() {
    if (pathPoints.size() < kMinPoints) {
        return;
    }
    if (segment < 0 || static_cast<size_t>(segment) + 3 >= pathPoints.size()) {
        segment = 0;
    }
    advance(static_cast<float>(time().deltaTime()));
    object().setPosition(GetSplinePoint(segment, t));
    object().lookAt(GetSplinePoint(segment, t + kLookAhead));
    countDrop();
}

void TractorWaypointFollower::advance(float dt) {
    const float length = segmentLength();
    // A segment of no length is passed at once rather than divided by.
    t = length > 0.0f ? t + dt * speed / length : 2.0f;
    if (t > 1.0f) {
        t = 0.0f;
        // With 18 points the last segment is 14, as 14 + 4 reaches 18. The object is then set
        // straight back to the start of the path, not driven there.
        const bool wasLast = static_cast<size_t>(segment) + 4 >= pathPoints.size();
        segment = wasLast ? 0 : segment + 1;
    }
}

float TractorWaypointFollower::segmentLength() {
    // update() keeps the segment within the path.
    const platform::Vec3* points = pathPoints.data() + segment;
    // pathPoints is public, so the points are compared as well as the index: an edited path gets a
    // fresh length.
    auto same = [&] {
        for (size_t k = 0; k < 4; ++k) {
            if (!platform::bitIdentical(points[k], m_length.points[k])) {
                return false;
            }
        }
        return true;
    };
    if (!m_length.filled || m_length.segment != segment || !same()) {
        m_length.filled = true;
        m_length.segment = segment;
        std::copy(points, points + 4, m_length.points);
        m_length.length = distance(GetSplinePoint(segment, 0.0f), GetSplinePoint(segment, 1.0f));
    }
    return m_length.length;
}

void TractorWaypointFollower::countDrop() {
    const platform::Vec3 here = object().position();
    distanceTraveled += distance(lastDropPosition, here);
    if (distanceTraveled >= dropInterval) {
        lastDropPosition = here;
        distanceTraveled = 0.0f;
    }
}

platform::Vec3 TractorWaypointFollower::GetSplinePoint(int i, float at) const {
    if (i < 0 || static_cast<size_t>(i) + 3 >= pathPoints.size()) {
        return object().position();
    }
    const size_t k = static_cast<size_t>(i);
    return catmullRom(pathPoints[k], pathPoints[k + 1], pathPoints[k + 2], pathPoints[k + 3], at);
}

} // namespace fw
