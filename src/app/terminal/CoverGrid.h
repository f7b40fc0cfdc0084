#pragma once

#include "app/view/SceneQueries.h"

#include <cstdint>
#include <vector>

namespace fw::terminal {

// Which parts of the ground a set of still rectangles (the ears of a wheat
// field) covers, kept on a fixed lattice of fine squares with a summed table,
// so whether any rectangle reaches into a lattice-aligned box is one look-up
// whatever the number of rectangles. The lattice is as fine as the world
// view's finest half cell, so a view cell's edges fall on it and the answer is
// the one drawing every rectangle over the cells would give.
class CoverGrid {
public:
    static constexpr float kStep = 0.125f; // metres
    static constexpr int64_t kMostSquares = int64_t{1} << 22;

    // False (and empty) when the rectangles spread over more than kMostSquares.
    bool build(const std::vector<view::GroundRect>& rects);
    bool empty() const { return m_width == 0; }
    // The ground the rectangles span, in metres.
    const view::GroundRect& bounds() const { return m_bounds; }

    // A square holds x when x lies in [i, i + 1) steps, and z when z lies in (k, k + 1] steps:
    // as a view cell's column takes its left edge, its row its top (north) edge.
    static int squareX(float x);
    static int squareZ(float z);
    // Whether any rectangle reaches into squares x0 <= i < x1, z0 <= k < z1.
    bool anyIn(int x0, int x1, int z0, int z1) const;

private:
    int32_t sumBelow(int i, int k) const; // covered squares with index < i and < k, from the origin
    int m_originX = 0, m_originZ = 0;
    int m_width = 0, m_height = 0;
    view::GroundRect m_bounds;
    std::vector<int32_t> m_sums; // (m_width + 1) x (m_height + 1)
};

} // namespace fw::terminal
