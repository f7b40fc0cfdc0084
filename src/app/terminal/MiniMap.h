#pragma once

#include "app/terminal/CellGrid.h"
#include "app/view/SceneQueries.h"

namespace fw::terminal {

// The small map in a corner of the world view: the whole farm at once, north
// up, so the player sees where the field and the marker lie from anywhere.
class MiniMap {
public:
    static constexpr int kWidth = 22; // with its frame
    static constexpr int kHeight = 10;

    // Draws into the top-right corner of `area`; nothing when the map is empty
    // or the area too small to leave room for the world.
    static void draw(CellGrid& grid, const Rect& area, const view::AreaMap& map);
    // The glyph of a kind of ground on the map (the current field: '+').
    static char glyphOf(view::AreaMap::Kind kind, bool current);
};

} // namespace fw::terminal
