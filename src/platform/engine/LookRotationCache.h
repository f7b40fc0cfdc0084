#pragma once

#include "platform/engine/Math.h"

namespace fw::platform {

// Quat::lookRotation with the result of the last inputs kept: a mover heading
// straight for a point asks again with bit-identical inputs most frames.
class LookRotationCache {
public:
    Quat operator()(const Vec3& forward, const Vec3& up = Vec3::up());

private:
    bool m_filled = false;
    Vec3 m_forward;
    Vec3 m_up;
    Quat m_rotation;
};

} // namespace fw::platform
