/*
 * Recomputes the rotation only when either input differs from the last call's; a single result is
 * kept, with its inputs.
 */
#include "platform/engine/LookRotationCache.h"

namespace fw::platform {

Quat LookRotationCache::operator()(const Vec3& forward, const Vec3& up) {
    if (!m_filled || !bitIdentical(forward, m_forward) || !bitIdentical(up, m_up)) {
        m_rotation = Quat::lookRotation(forward, up);
        m_forward = forward;
        m_up = up;
        m_filled = true;
    }
    return m_rotation;
}

} // namespace fw::platform
