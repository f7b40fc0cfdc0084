/*
 * Turns the phone's lean into a steering value from -1 to 1 and hands it to the front end on every
 * reading, so a level phone or another steering method sets it back to 0.
 */
#include "app/web/TiltSteering.h"

#include <algorithm>
#include <cmath>

namespace fw::web {

void TiltSteering::sensed(double beta, double gamma, int screenAngle, bool tiltSteering) {
    double steer = gamma;
    // Brings any angle into 0..359 first, so -90 is handled as 270.
    switch ((screenAngle % 360 + 360) % 360) {
    case 90:
        steer = beta;
        break;
    case 180:
        steer = -gamma;
        break;
    case 270:
        steer = -beta;
        break;
    default:
        break;
    }
    double side = 0.0;
    // A sensor may report no angle (NaN); that reads as level.
    if (tiltSteering && std::isfinite(steer) && std::abs(steer) > kDeadZoneDegrees) {
        // Counted from the dead zone's edge, so steering starts at 0 without a jump: 16.5 degrees
        // gives 13.5 / 27 = 0.5, and 45 is capped at 1.
        const double beyond = (std::abs(steer) - kDeadZoneDegrees) / (kFullLeanDegrees - kDeadZoneDegrees);
        side = std::copysign(std::min(beyond, 1.0), steer);
    }
    m_frontEnd.senseTilt(static_cast<float>(side));
}

} // namespace fw::web
