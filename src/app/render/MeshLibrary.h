#pragma once

#include "app/render/MeshBuilder.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace fw::render {

// Where a vehicle's wheels sit, in its unit box (front pair first).
struct WheelLayout {
    float frontZ, rearZ;
    float frontRadius, rearRadius; // of the box height
    float halfTrack;               // wheel centre from the middle, of the box width
    float width;                   // of the box width
};

// How one model looks and is placed. A vehicle gets two wheel pairs turned by its
// speed; `reel` spins a reel at the front (a combine).
struct Model {
    std::string_view name;
    std::function<void(MeshBuilder&)> build;
    bool vehicle = false;
    WheelLayout wheels{};
    bool reel = false;
    bool flat = false; // lies on the ground: drawn first, never casts a silhouette
    // Made of cones and upright cylinders standing on the ground (their faces all
    // wound alike, open only underneath): from above the ground no face turned
    // away from the eye shows, so the renderer leaves those out.
    bool standsClosed = false;
    // A crop, grown in rows the camera follows a vehicle through: left out where
    // it stands between the eye and the vehicle, which would vanish behind it.
    bool crop = false;
};

using MeshId = size_t;

// The meshes the renderer holds, by id: the named models in their order, then the
// parts drawn for many things (a wheel, a reel, a task zone's outline, a rain drop).
class MeshLibrary {
public:
    static const std::vector<Model>& models();
    // The id of a named model, none for a name it does not have.
    static std::optional<MeshId> find(std::string_view name);
    static MeshId box(); // the plain grey box
    static MeshId ground();
    static MeshId wheel();
    static MeshId reel();
    static MeshId zone();
    static MeshId drop(); // a rain drop: the plain box, thin and pale
    static MeshId count();
    // The triangles of a model or part.
    static MeshData mesh(MeshId id);
};

} // namespace fw::render
