/*
 * Draws the area map into a framed box at the top right of the given area. draw() fits the map's
 * bounds into the box with a single scale, turns world positions into cells through two clamping
 * helpers and paints ground features, then markers, then the vehicle, so that the later ones stay
 * visible on top.
 */
#include "app/terminal/MiniMap.h"

#include "app/terminal/WorldView.h"

#include <algorithm>
#include <cmath>

namespace fw::terminal {

char MiniMap::glyphOf(view::AreaMap::Kind kind, bool current) {
    using K = view::AreaMap::Kind;
    switch (kind) {
    case K::Ground:
        return '.';
    case K::Road:
        return ':';
    case K::Field:
        return current ? '+' : ',';
    case K::Building:
        return '%';
    }
    return '.';
}

void MiniMap::draw(CellGrid& grid, const Rect& area, const view::AreaMap& map) {
    // Asks for twice the map's width and four spare rows, so the map appears from an area of 44 by
    // 14 cells up.
    if (!map.vehicle || area.width < kWidth * 2 || area.height < kHeight + 4) {
        return;
    }
    Rect frame{area.x + area.width - kWidth, area.y, kWidth, kHeight};
    grid.box(frame, Ink::Panel);
    grid.text(frame.x + 2, frame.y, " map ", Ink::Panel, AttrBold);
    Rect inside{frame.x + 1, frame.y + 1, frame.width - 2, frame.height - 2};

    // One scale for both axes, a row spanning twice a column as on the world view.
    float spanX = std::max(map.bounds.maxX - map.bounds.minX, 1.0f);
    float spanZ = std::max(map.bounds.maxZ - map.bounds.minZ, 1.0f);
    // The inside is 20 by 8 cells. A farm 100 wide and 120 deep needs 100 / 20 = 5 per column for
    // x and 120 / 16 = 7.5 for z; taking the larger makes both fit.
    float perColumn = std::max(spanX / static_cast<float>(inside.width),
                               spanZ / (2.0f * static_cast<float>(inside.height)));
    float centreX = (map.bounds.minX + map.bounds.maxX) * 0.5f;
    float centreZ = (map.bounds.minZ + map.bounds.maxZ) * 0.5f;
    auto column = [&](float x) {
        int c = static_cast<int>(std::floor((x - centreX) / perColumn + inside.width * 0.5f));
        // Clamping puts whatever lies beyond the bounds on the map's edge instead of on the frame.
        return inside.x + std::clamp(c, 0, inside.width - 1);
    };
    auto row = [&](float z) {
        int r = static_cast<int>(std::floor((centreZ - z) / (2.0f * perColumn) + inside.height * 0.5f));
        return inside.y + std::clamp(r, 0, inside.height - 1);
    };

    for (const view::AreaMap::Feature& feature : map.features) {
        Ink ink = feature.current ? Ink::Marker : Ink::Hud;
        uint8_t attrs = feature.current ? AttrBold : AttrNone;
        // maxZ comes first because z grows upwards on the map while rows count downwards. Both
        // ends are included, so a feature smaller than a cell still shows as one glyph.
        for (int r = row(feature.area.maxZ); r <= row(feature.area.minZ); ++r) {
            for (int c = column(feature.area.minX); c <= column(feature.area.maxX); ++c) {
                grid.put(c, r, glyphOf(feature.kind, feature.current), ink, attrs);
            }
        }
    }
    for (const platform::Vec3& marker : map.markers) {
        grid.put(column(marker.x), row(marker.z), '*', Ink::Marker, AttrBold);
    }
    grid.put(column(map.vehicle->x), row(map.vehicle->z), WorldView::headingGlyph(map.vehicleForward),
             Ink::Player, AttrBold | AttrReverse);
}

} // namespace fw::terminal
