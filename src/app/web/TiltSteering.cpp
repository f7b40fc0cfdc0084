#include "app/web/TiltSteering.h"

namespace fw::web {

void TiltSteering::sensed(double beta, double gamma, int screenAngle, bool tiltSteering) {
    double steer = gamma;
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
    int side = 0;
    if (tiltSteering && steer > kDeadZoneDegrees) {
        side = 1;
    } else if (tiltSteering && steer < -kDeadZoneDegrees) {
        side = -1;
    }
    lean(side);
}

void TiltSteering::lean(int side) {
    if (side == m_leaning) {
        return;
    }
    if (m_leaning != 0) {
        m_frontEnd.key(m_leaning > 0 ? window::Key::Right : window::Key::Left, false);
    }
    m_leaning = side;
    if (side != 0) {
        m_frontEnd.key(side > 0 ? window::Key::Right : window::Key::Left, true);
    }
}

} // namespace fw::web
