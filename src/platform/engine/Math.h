#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace fw::platform {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
    Vec3& operator-=(const Vec3& o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    friend bool operator==(const Vec3&, const Vec3&) = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrLength() const { return x * x + y * y + z * z; }
    Vec3 normalized() const;
    Vec3 scaled(const Vec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
};

// Equal to the bit, zero signs and NaNs included: the key of a value kept
// because the same inputs give the same result. Field by field through a
// 4-byte copy (a plain load everywhere; the browser's C library compares a
// memcmp a byte at a time, and its C++ library has no bit_cast).
inline bool bitIdentical(float a, float b) {
    std::uint32_t bitsA = 0;
    std::uint32_t bitsB = 0;
    std::memcpy(&bitsA, &a, sizeof a);
    std::memcpy(&bitsB, &b, sizeof b);
    return bitsA == bitsB;
}
inline bool bitIdentical(const Vec3& a, const Vec3& b) {
    return bitIdentical(a.x, b.x) && bitIdentical(a.y, b.y) && bitIdentical(a.z, b.z);
}
inline Vec3 operator*(float s, const Vec3& v) {
    return v * s;
}
inline float dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(const Vec3& a, const Vec3& b) {
    return (a - b).length();
}
// Distance on the ground plane: heights are ignored wherever a task works on a field.
inline float groundDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep);
// Catmull-Rom spline through p1..p2 with neighbours p0 and p3, t in 0..1.
Vec3 catmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t);

float clamp01(float v);
float lerp(float a, float b, float t);
float moveTowards(float from, float to, float maxStep);

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    // Euler angles in degrees: x pitch, y heading, z roll, applied z, then x, then y.
    static Quat euler(const Vec3& degrees);
    static Quat euler(float x, float y, float z) { return euler({x, y, z}); }
    static Quat angleAxis(float degrees, const Vec3& axis);
    // Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
    static Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3::up());

    // Inline: every transform read and write goes through these.
    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(const Vec3& v) const {
        Vec3 q{x, y, z};
        Vec3 t = 2.0f * cross(q, v);
        return v + w * t + cross(q, t);
    }
    friend bool operator==(const Quat&, const Quat&) = default;

    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const {
        float len = std::sqrt(x * x + y * y + z * z + w * w);
        if (len < 1e-9f) {
            return identity();
        }
        return {x / len, y / len, z / len, w / len};
    }
    Vec3 eulerAngles() const; // each in 0..360
};

inline bool bitIdentical(const Quat& a, const Quat& b) {
    return bitIdentical(a.x, b.x) && bitIdentical(a.y, b.y) && bitIdentical(a.z, b.z) &&
           bitIdentical(a.w, b.w);
}

float dot(const Quat& a, const Quat& b);
float angle(const Quat& a, const Quat& b); // degrees
Quat slerp(const Quat& a, const Quat& b, float t);
Quat lerp(const Quat& a, const Quat& b, float t); // normalised linear interpolation

} // namespace fw::platform
