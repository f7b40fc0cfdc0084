/*
 * Stores a rectangle's width and height, with negative, infinite and NaN values turned into 0.
 */
#include "platform/ui/RectSize.h"

#include <cmath>

namespace fw::platform {

static float validSize(float v) {
    return std::isfinite(v) && v > 0 ? v : 0.0f;
}

void RectSize::setSize(float width, float height) {
    m_size = {validSize(width), validSize(height)};
}

} // namespace fw::platform
