#pragma once

#include "platform/engine/Math.h"
#include "platform/render/Render.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw::window {

struct Vertex {
    float position[3];
    float normal[3];
    float color[3];
};

// A model in its unit box: x and z in -0.5..0.5, standing on y = 0 up to 1, nose
// toward +z. A thing's instance matrix stretches it to the thing's size.
struct MeshData {
    std::vector<Vertex> vertices; // triangles, three vertices each
};

// Adds low-poly parts to a mesh.
class MeshBuilder {
public:
    explicit MeshBuilder(MeshData& mesh) : m_mesh(mesh) {}
    // An axis-aligned box from `min` to `max`.
    void box(const platform::Vec3& min, const platform::Vec3& max, const platform::Color& color);
    // A cylinder around the x axis (a wheel, a roller), centre `c`.
    void cylinderX(const platform::Vec3& c, float radius, float halfWidth, const platform::Color& color,
                   int sides = 10);
    // A cylinder around the y axis (a tank, a trunk, a post) from `base` up `height`.
    void cylinderY(const platform::Vec3& base, float radius, float height, const platform::Color& color,
                   int sides = 10);
    // A cone around the y axis (a tree top, a marker tip).
    void coneY(const platform::Vec3& base, float radius, float height, const platform::Color& color,
               int sides = 10);
    // A flat square on y = `y` over the unit box's ground.
    void quad(float y, const platform::Color& color);
    void triangle(const platform::Vec3& a, const platform::Vec3& b, const platform::Vec3& c,
                  const platform::Color& color);

private:
    MeshData& m_mesh;
};

// Where a vehicle's wheels sit, in its unit box (front pair first).
struct WheelLayout {
    float frontZ, rearZ;
    float frontRadius, rearRadius; // of the box height
    float halfTrack;               // wheel centre from the middle, of the box width
    float width;                   // of the box width
};

// How one Renderer mesh kind looks. `wheels` > 0 draws that many wheel pairs
// turned by the vehicle's speed; `reel` spins a reel at the front (a combine).
struct MeshKind {
    std::string_view name;
    std::function<void(MeshBuilder&)> build;
    bool vehicle = false;
    WheelLayout wheels{};
    bool reel = false;
    bool flat = false; // lies on the ground: drawn first, never casts a silhouette
};

// Every mesh kind the scenes use. A mesh name not listed draws as the plain box
// ("box") so nothing vanishes; extending the world means adding a row here.
const std::vector<MeshKind>& meshKinds();
const MeshKind& meshKind(std::string_view name);
// Index of a kind in meshKinds(), the box's index for unknown names.
size_t meshKindIndex(std::string_view name);

// The extra parts drawn per instance: a wheel and a reel, in their own unit boxes.
const MeshData& wheelMesh();
const MeshData& reelMesh();
const MeshData& zoneMesh();

} // namespace fw::window
