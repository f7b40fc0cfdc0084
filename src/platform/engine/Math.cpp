/*
 * Vector, scalar and quaternion arithmetic for moving and turning things. Angles go in and come
 * out in degrees; euler() builds a rotation from three axis turns and eulerAngles() takes it apart
 * again. Near-zero lengths are caught before a division and give a fixed fallback. Blend factors
 * pass through clamp01, except in catmullRom, which uses t as given.
 */
#include "platform/engine/Math.h"

#include <algorithm>

namespace fw::platform {

Vec3 Vec3::normalized() const {
    float len = length();
    return len > 1e-6f ? *this / len : Vec3::zero();
}

Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
    t = clamp01(t);
    return a + (b - a) * t;
}

Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    Vec3 delta = to - from;
    float len = delta.length();
    // Returning the target itself avoids overshoot and rounding drift, so callers can reach it
    // exactly.
    if (len <= maxStep || len < 1e-6f) {
        return to;
    }
    return from + delta / len * maxStep;
}

Vec3 catmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    // The curve passes through the middle points: t = 0 gives p1 and t = 1 gives p2, while p0 and
    // p3 only shape the tangents.
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}

float moveTowards(float from, float to, float maxStep) {
    if (std::fabs(to - from) <= maxStep) {
        return to;
    }
    return from + (to > from ? maxStep : -maxStep);
}

Quat Quat::angleAxis(float degrees, const Vec3& axis) {
    Vec3 n = axis.normalized();
    // Rotating a vector applies the quaternion on both sides, hence half the angle: 90 degrees
    // about y gives y = w = 0.707.
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(const Vec3& d) {
    // Applied to a vector: roll about z first, then pitch about x, then heading about y.
    return angleAxis(d.y, Vec3::up()) * angleAxis(d.x, Vec3::right()) * angleAxis(d.z, Vec3::forward());
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(const Vec3& v) const {
    Vec3 q{x, y, z};
    // A shortcut for q * v * conjugate(q) that holds only for a unit quaternion.
    Vec3 t = 2.0f * cross(q, v);
    return v + w * t + cross(q, t);
}

Quat Quat::normalized() const {
    float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len < 1e-9f) {
        return identity();
    }
    return {x / len, y / len, z / len, w / len};
}

static float wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) {
        r += 360.0f;
    }
    // A tiny negative such as -0.000001 rounds to 360 when 360 is added, so it is folded to 0 to
    // keep the result below 360.
    return r >= 360.0f ? 0.0f : r;
}

Vec3 Quat::eulerAngles() const {
    // Inverse of euler(): R = Ry * Rx * Rz.
    Quat q = normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine just past 1, where asin would give NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey, ez;
    // The limit is met at about 89.2 degrees of pitch, where the y and z turns nearly share an
    // axis.
    if (std::fabs(sinX) > 0.9999f) {
        // Gimbal lock: put all heading into y.
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0;
    } else {
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    return {wrap360(ex * kRadToDeg), wrap360(ey * kRadToDeg), wrap360(ez * kRadToDeg)};
}

Quat Quat::lookRotation(const Vec3& forwardIn, const Vec3& upIn) {
    Vec3 f = forwardIn.normalized();
    if (f.sqrLength() < 1e-12f) {
        return identity();
    }
    Vec3 r = cross(upIn, f);
    if (r.sqrLength() < 1e-12f) {
        // Looking straight along `up`: any right vector will do.
        r = cross(Vec3::forward(), f);
        // Reached when forward and up both lie along z, so the second cross product vanishes too.
        if (r.sqrLength() < 1e-12f) {
            r = Vec3::right();
        }
    }
    r = r.normalized();
    Vec3 u = cross(f, r);
    // Rotation matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by a component that is not near zero. Looking along -z with up = y gives
    // trace -1 and m11 largest, so s = 4 and q = (0, 1, 0, 0).
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

float dot(const Quat& a, const Quat& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
    // Differences under about 0.16 degrees read as 0.
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

Quat lerp(const Quat& a, const Quat& bIn, float t) {
    t = clamp01(t);
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    Quat b = dot(a, bIn) < 0 ? Quat{-bIn.x, -bIn.y, -bIn.z, -bIn.w} : bIn;
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

Quat slerp(const Quat& a, const Quat& bIn, float t) {
    t = clamp01(t);
    float d = dot(a, bIn);
    Quat b = bIn;
    if (d < 0) {
        d = -d;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    // Below about 1.8 degrees between the quaternions sin(theta) is too small to divide by well,
    // and a straight blend is nearly the same.
    if (d > 0.9995f) {
        return lerp(a, b, t);
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

} // namespace fw::platform
