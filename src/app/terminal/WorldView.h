#pragma once

#include "app/terminal/CellGrid.h"
#include "app/terminal/CoverGrid.h"
#include "app/view/SceneQueries.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw::terminal {

// How one kind of visible thing is drawn: its glyph tells what it is, its ink
// colours it, and its layer decides what lies on top.
struct MeshLook {
    std::string_view mesh;
    char glyph;
    Ink ink;
    int layer;
    std::string_view legend;
};
// The looks of the mesh kinds the legend lists (view::MeshKinds); an unknown
// mesh name draws as a prop.
const std::vector<MeshLook>& meshLooks();
const MeshLook& lookOf(std::string_view mesh);
// A plant mesh taller than a metre: grown, no longer a sprout.
const MeshLook& grownPlantLook();

// The world seen from above around the camera's centre, north (+Z) up. One
// column spans `metresPerColumn`; a row spans twice that, as terminal cells are
// about twice as tall as wide.
class WorldView {
public:
    float metresPerColumn = 1.0f;

    void zoomIn();
    void zoomOut();

    // clockSeconds (the unscaled clock) moves the rain and times the lightning.
    void draw(const platform::Engine& engine, CellGrid& grid, const Rect& area, const view::Weather& weather,
              double clockSeconds) const;

    // The arrow glyph of a heading (a forward direction in the ground plane).
    static char headingGlyph(const platform::Vec3& forward);

private:
    // What the scenes hold to draw, gathered again only when which objects
    // and components exist or are live changes: the standing ears of the seed
    // spots as one cover (they never move, and there are thousands), the
    // rest one by one in scene order, drawn afresh each frame.
    struct Gathered {
        view::KeptStamps stamps{true};
        std::vector<const platform::SceneObject*> others;
        size_t earsAt = 0; // where in `others` the first ear stood: the cover's place in scene order
        CoverGrid ears;
    };
    const Gathered& gathered(const platform::Engine& engine) const;
    mutable Gathered m_gathered;
};

} // namespace fw::terminal
