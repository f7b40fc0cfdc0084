#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

#include <vector>

namespace fw {

// Works a field by itself: on its first frame it lays a back-and-forth path
// over a strip of fieldWidth x fieldLength starting at its position, then
// follows that path as a Catmull-Rom spline at a steady speed, looping forever.
class TractorWaypointFollower : public platform::Behaviour {
public:
    TractorWaypointFollower() : platform::Behaviour("TractorWaypointFollower") {}

    float fieldWidth = 20.0f;
    float fieldLength = 30.0f;
    float spacing = 4.0f;
    float speed = 5.0f;
    float dropInterval = 1.0f;
    std::vector<platform::Vec3> pathPoints;
    float t = 0.0f;
    int segment = 0;
    float distanceTraveled = 0.0f;
    platform::Vec3 lastDropPosition;

    void start() override;
    void update() override;

    // The point of segment i at parameter t (segment i runs from point i+1 to point i+2).
    platform::Vec3 GetSplinePoint(int i, float t) const;

private:
    void GeneratePath();
    void advance(float dt);
    // The straight distance between the ends of the current segment, kept
    // while the segment and its four points stay (a pass takes many frames).
    float segmentLength();
    void countDrop();

    struct KeptLength {
        bool filled = false;
        int segment = 0;
        platform::Vec3 points[4];
        float length = 0;
    };
    KeptLength m_length;
};

} // namespace fw
