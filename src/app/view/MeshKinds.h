#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fw::view {

// The broad look of a kind seen from above; each face colours it its own way.
enum class Tone : uint8_t { Ground, Field, Mud, Road, Wall, Water, Plant, Wheat, Prop, Vehicle, Marker };

// One kind of thing the scenes draw, named by its Renderer's mesh. The terminal
// draws it as `glyph`, the window as the model of the same name.
struct MeshKind {
    std::string_view name;
    char glyph;
    Tone tone;
    int layer;               // seen from above, a higher layer lies on top
    std::string_view legend; // what the terminal's help calls it; empty: not listed
};

using MeshKindId = size_t;

// The one table of mesh kinds both faces draw from. Extending the world means
// adding a row here and a model to the window's mesh library.
class MeshKinds {
public:
    // Layers the faces treat apart: zones, markers and vehicles lie on everything
    // else, and zone outlines under the markers, which usually stand inside them.
    static constexpr int kZoneLayer = 7;
    static constexpr int kMarkerLayer = 8;
    static constexpr int kVehicleLayer = 9;

    static const std::vector<MeshKind>& all();
    // The kind of a mesh name; a name not in the table is the plain box, so
    // nothing a scene shows vanishes.
    static MeshKindId find(std::string_view name);
    static MeshKindId box();
    static const MeshKind& of(MeshKindId id) { return all()[id]; }
};

} // namespace fw::view
