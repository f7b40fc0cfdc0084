#pragma once

#include "app/window/WindowFrontEnd.h"

namespace fw::web {

// The phone's lean, from its orientation sensor, as the tilt steering's input:
// past a few degrees either way, the further it leans the harder it steers, up
// to a full turn at kFullLeanDegrees. Only in the tilt steering method; in the
// others the sensed lean is level.
class TiltSteering {
public:
    static constexpr double kDeadZoneDegrees = 3.0;
    static constexpr double kFullLeanDegrees = 30.0;

    explicit TiltSteering(window::WindowFrontEnd& frontEnd) : m_frontEnd(frontEnd) {}

    // `beta` and `gamma` as the sensor gives them (degrees), `screenAngle` the
    // screen's turn from upright (0, 90, 180 or 270): sideways, the lean that steers is beta.
    void sensed(double beta, double gamma, int screenAngle, bool tiltSteering);

private:
    window::WindowFrontEnd& m_frontEnd;
};

} // namespace fw::web
