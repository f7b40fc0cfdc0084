#pragma once

#include "app/window/WindowFrontEnd.h"

namespace fw::web {

// The phone's lean, from its orientation sensor, as the tilt steering's input:
// leaning past a few degrees either way holds that way's steering key, which the
// front end turns into a tilt that builds up and levels out as a held key does.
// Only in the tilt steering method; the other methods leave the keys alone.
class TiltSteering {
public:
    static constexpr double kDeadZoneDegrees = 8.0;

    explicit TiltSteering(window::WindowFrontEnd& frontEnd) : m_frontEnd(frontEnd) {}

    // `beta` and `gamma` as the sensor gives them (degrees), `screenAngle` the
    // screen's turn from upright (0, 90, 180 or 270): sideways, the lean that steers is beta.
    void sensed(double beta, double gamma, int screenAngle, bool tiltSteering);

    int leaning() const { return m_leaning; }

private:
    void lean(int side);

    window::WindowFrontEnd& m_frontEnd;
    int m_leaning = 0; // -1 left, 0 level, 1 right
};

} // namespace fw::web
