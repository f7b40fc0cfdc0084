/*
 * Builds the matrices that carry a point from model to world, to view and to clip space, and
 * applies them. Points are columns on the right, so in a product the rightmost matrix acts first:
 * projection * view * model. lookAt() and perspective() belong together, as both put what lies
 * ahead on negative z.
 */
#include "app/render/Mat4.h"

#include <cmath>

namespace fw::render {

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += at(r, k) * o.at(k, c);
            }
            out.at(r, c) = sum;
        }
    }
    return out;
}

// Takes the point's own w as 1, so the translation counts in full. The result is not yet divided
// by its w.
std::array<float, 4> Mat4::project(const platform::Vec3& p) const {
    std::array<float, 4> out{};
    for (int r = 0; r < 4; ++r) {
        out[static_cast<size_t>(r)] = at(r, 0) * p.x + at(r, 1) * p.y + at(r, 2) * p.z + at(r, 3);
    }
    return out;
}

// Drops w without dividing by it, which suits trs() and lookAt() matrices, where w stays 1, but
// not perspective().
platform::Vec3 Mat4::transformPoint(const platform::Vec3& p) const {
    auto v = project(p);
    return {v[0], v[1], v[2]};
}

// The columns are the turned and scaled axes, then the translation. With no rotation, scale x 2
// and t.x 5, the point x = 1 lands on 2 + 5 = 7.
Mat4 Mat4::trs(const platform::Vec3& t, const platform::Quat& r, const platform::Vec3& s) {
    platform::Vec3 x = r * platform::Vec3{s.x, 0, 0};
    platform::Vec3 y = r * platform::Vec3{0, s.y, 0};
    platform::Vec3 z = r * platform::Vec3{0, 0, s.z};
    Mat4 out;
    out.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, t.x, t.y, t.z, 1};
    return out;
}

Mat4 Mat4::perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    float f = 1.0f / std::tan(fovYDegrees * platform::kDegToRad * 0.5f);
    Mat4 out;
    // Depth runs from -1 at the near plane to 1 at the far one. With planes 1 and 3 the terms are
    // -2 and -3: z = -3 gives 6 - 3 = 3, and w = 3 makes that 1. The planes must differ.
    out.m = {f / aspect,
             0,
             0,
             0,
             0,
             f,
             0,
             0,
             0,
             0,
             (farPlane + nearPlane) / (nearPlane - farPlane),
             -1,
             0,
             0,
             2 * farPlane * nearPlane / (nearPlane - farPlane),
             0};
    return out;
}

Mat4 Mat4::lookAt(const platform::Vec3& eye, const platform::Vec3& target, const platform::Vec3& up) {
    platform::Vec3 forward = (target - eye).normalized();
    // The world is left-handed: right = up x forward.
    platform::Vec3 right = platform::cross(up, forward).normalized();
    // Needs no normalizing, since forward and right are unit vectors at right angles. An `up`
    // parallel to forward would leave no right direction.
    platform::Vec3 trueUp = platform::cross(forward, right);
    Mat4 out;
    out.m = {right.x,
             trueUp.x,
             -forward.x,
             0,
             right.y,
             trueUp.y,
             -forward.y,
             0,
             right.z,
             trueUp.z,
             -forward.z,
             0,
             -platform::dot(right, eye),
             -platform::dot(trueUp, eye),
             platform::dot(forward, eye),
             1};
    return out;
}

Mat4 Mat4::ortho(float left, float right, float bottom, float top) {
    Mat4 out;
    // Maps left to -1 and right to 1: for 0 and 800, x = 800 gives 2 - 1 = 1. A bottom greater
    // than top makes y grow downwards.
    out.m = {2 / (right - left),
             0,
             0,
             0,
             0,
             2 / (top - bottom),
             0,
             0,
             0,
             0,
             -1,
             0,
             -(right + left) / (right - left),
             -(top + bottom) / (top - bottom),
             0,
             1};
    return out;
}

} // namespace fw::render
