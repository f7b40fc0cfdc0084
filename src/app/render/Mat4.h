#pragma once

#include "platform/engine/Math.h"

#include <array>

namespace fw::render {

// A column-major 4x4 matrix, laid out as OpenGL reads it.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }

    Mat4 operator*(const Mat4& o) const;
    platform::Vec3 transformPoint(const platform::Vec3& p) const;
    // Clip-space x, y, z, w of a point.
    std::array<float, 4> project(const platform::Vec3& p) const;

    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Mat4 trs(const platform::Vec3& t, const platform::Quat& r, const platform::Vec3& s);
    static Mat4 perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    // A right-handed view for this engine's left-handed world (+Z forward), so
    // +X stays on the right of the screen.
    static Mat4 lookAt(const platform::Vec3& eye, const platform::Vec3& target, const platform::Vec3& up);
    static Mat4 ortho(float left, float right, float bottom, float top);
};

} // namespace fw::render
