/*
 * Appends coloured triangles to the mesh it was given, with three full vertices for each and no
 * sharing between them. That lets every facet carry its own normal and look flat. The shapes write
 * through put() where they know the normal and through triangle() where it follows from the
 * corners. Nothing is cleared, so calls add up to one model.
 */
#include "app/render/MeshBuilder.h"

#include <cmath>

namespace fw::render {

using platform::Vec3;

namespace {

// The colour's alpha is dropped here, as a vertex stores only red, green and blue.
void put(MeshData& mesh, const Vec3& p, const Vec3& n, const Color& c) {
    mesh.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b}});
}

} // namespace

// The corner order picks the normal's side: swapping b and c turns it round. The corners must not
// lie on one line, which would leave the cross product zero.
void MeshBuilder::triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
    Vec3 n = platform::cross(b - a, c - a).normalized();
    put(m_mesh, a, n, color);
    put(m_mesh, b, n, color);
    put(m_mesh, c, n, color);
}

void MeshBuilder::box(const Vec3& lo, const Vec3& hi, const Color& color) {
    // Corners 0 to 3 lie on the low z side and 4 to 7 on the high one, in the same order round.
    // The face table indexes them, and its rows must stay in step with `normals`.
    const Vec3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                       {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3},
                             {1, 2, 6, 5}, {3, 7, 6, 2}, {0, 1, 5, 4}};
    const Vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (int f = 0; f < 6; ++f) {
        const int* q = faces[f];
        // Two triangles share the diagonal from corner 0 to corner 2, so a box comes to 36
        // vertices.
        for (int i : {0, 1, 2, 0, 2, 3}) {
            put(m_mesh, p[q[i]], normals[f], color);
        }
    }
}

void MeshBuilder::cylinderX(const Vec3& c, float radius, float halfWidth, const Color& color, int sides) {
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * platform::kPi * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = 2 * platform::kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        Vec3 r0{0, std::sin(a0) * radius, std::cos(a0) * radius};
        Vec3 r1{0, std::sin(a1) * radius, std::cos(a1) * radius};
        Vec3 left{-halfWidth, 0, 0};
        Vec3 right{halfWidth, 0, 0};
        // The sum of the two edge radii points through the middle of the facet. It needs at least
        // 3 sides: with 2 the radii cancel out.
        Vec3 n = (r0 + r1).normalized();
        put(m_mesh, c + left + r0, n, color);
        put(m_mesh, c + right + r0, n, color);
        put(m_mesh, c + right + r1, n, color);
        put(m_mesh, c + left + r0, n, color);
        put(m_mesh, c + right + r1, n, color);
        put(m_mesh, c + left + r1, n, color);
        // The end discs are a lighter shade of the rim: a red of 0.12 becomes 0.12 * 1.6 + 0.2 =
        // 0.392. Nothing clamps the result, so a red above 0.5 goes past 1.
        Color hub{color.r * 1.6f + 0.2f, color.g * 1.6f + 0.2f, color.b * 1.4f + 0.1f, 1};
        triangle(c + right, c + right + r1, c + right + r0, hub);
        triangle(c + left, c + left + r0, c + left + r1, hub);
    }
}

// Makes the side and a disc on top; the bottom stays open.
void MeshBuilder::cylinderY(const Vec3& base, float radius, float height, const Color& color, int sides) {
    Vec3 up{0, height, 0};
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * platform::kPi * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = 2 * platform::kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        Vec3 r0{std::cos(a0) * radius, 0, std::sin(a0) * radius};
        Vec3 r1{std::cos(a1) * radius, 0, std::sin(a1) * radius};
        Vec3 n = (r0 + r1).normalized();
        put(m_mesh, base + r0, n, color);
        put(m_mesh, base + r1, n, color);
        put(m_mesh, base + r1 + up, n, color);
        put(m_mesh, base + r0, n, color);
        put(m_mesh, base + r1 + up, n, color);
        put(m_mesh, base + r0 + up, n, color);
        triangle(base + up, base + r0 + up, base + r1 + up, color);
    }
}

void MeshBuilder::coneY(const Vec3& base, float radius, float height, const Color& color, int sides) {
    // A negative height puts the tip below the base, for a cone that points down. The base has no
    // disc.
    Vec3 tip = base + Vec3{0, height, 0};
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * platform::kPi * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = 2 * platform::kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        Vec3 r0{std::cos(a0) * radius, 0, std::sin(a0) * radius};
        Vec3 r1{std::cos(a1) * radius, 0, std::sin(a1) * radius};
        triangle(base + r0, base + r1, tip, color);
    }
}

void MeshBuilder::quad(float y, const Color& color) {
    const Vec3 up{0, 1, 0};
    // The diagonal runs from the low corner to the high one, and both triangles are ordered so
    // that their cross product points up, like the normal given.
    for (const Vec3& p : {Vec3{-0.5f, y, -0.5f}, Vec3{0.5f, y, 0.5f}, Vec3{0.5f, y, -0.5f},
                          Vec3{-0.5f, y, -0.5f}, Vec3{-0.5f, y, 0.5f}, Vec3{0.5f, y, 0.5f}}) {
        put(m_mesh, p, up, color);
    }
}

} // namespace fw::render
