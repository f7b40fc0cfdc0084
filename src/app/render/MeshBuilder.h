#pragma once

#include "app/render/Color.h"
#include "platform/engine/Math.h"

#include <vector>

namespace fw::render {

struct Vertex {
    float position[3];
    float normal[3];
    float color[3];
};

// A model in its unit box: x and z in -0.5..0.5, standing on y = 0 up to 1, nose
// toward +z. An instance matrix stretches it to the size of what it shows.
struct MeshData {
    std::vector<Vertex> vertices; // triangles, three vertices each
};

// Adds low-poly parts to a mesh.
class MeshBuilder {
public:
    explicit MeshBuilder(MeshData& mesh) : m_mesh(mesh) {}
    // An axis-aligned box from `min` to `max`.
    void box(const platform::Vec3& min, const platform::Vec3& max, const Color& color);
    // A cylinder around the x axis (a wheel, a roller), centre `c`.
    void cylinderX(const platform::Vec3& c, float radius, float halfWidth, const Color& color,
                   int sides = 10);
    // A cylinder around the y axis (a tank, a trunk, a post) from `base` up `height`.
    void cylinderY(const platform::Vec3& base, float radius, float height, const Color& color,
                   int sides = 10);
    // A cone around the y axis (a tree top, a marker tip).
    void coneY(const platform::Vec3& base, float radius, float height, const Color& color, int sides = 10);
    // A flat square on y = `y` over the unit box's ground.
    void quad(float y, const Color& color);
    void triangle(const platform::Vec3& a, const platform::Vec3& b, const platform::Vec3& c,
                  const Color& color);

private:
    MeshData& m_mesh;
};

} // namespace fw::render
