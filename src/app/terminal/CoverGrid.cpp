/*
 * Turns a set of rectangles into a table of how many covered squares lie below each lattice
 * corner. Building marks the corners of each rectangle, sums the marks into a count per square,
 * then sums again with a covered square as 1, however many rectangles overlap there. A box query
 * reads four entries of that table.
 */
#include "app/terminal/CoverGrid.h"

#include <algorithm>
#include <cmath>

namespace fw::terminal {

int CoverGrid::squareX(float x) {
    return static_cast<int>(std::floor(x / kStep));
}

// The upper edge belongs to the square: z = 0.125 gives ceil(1) - 1 = 0, and z = 0.13 gives
// ceil(1.04) - 1 = 1.
int CoverGrid::squareZ(float z) {
    return static_cast<int>(std::ceil(z / kStep)) - 1;
}

bool CoverGrid::build(const std::vector<view::GroundRect>& rects) {
    *this = CoverGrid{};
    if (rects.empty()) {
        return true;
    }
    view::GroundRect span = rects.front();
    for (const view::GroundRect& r : rects) {
        span.include(r);
    }
    const int x0 = squareX(span.minX);
    const int z0 = squareZ(span.minZ);
    const int64_t width = int64_t{squareX(span.maxX)} - x0 + 1;
    const int64_t height = int64_t{squareZ(span.maxZ)} - z0 + 1;
    if (width * height > kMostSquares) {
        return false;
    }
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Counts of rectangles over each square, as differences, then summed out.
    std::vector<int32_t> counts(static_cast<size_t>(w + 1) * static_cast<size_t>(h + 1), 0);
    auto at = [&](int i, int k) -> int32_t& { return counts[static_cast<size_t>(k) * (w + 1) + i]; };
    for (const view::GroundRect& r : rects) {
        const int i0 = squareX(r.minX) - x0;
        const int i1 = squareX(r.maxX) - x0 + 1;
        const int k0 = squareZ(r.minZ) - z0;
        const int k1 = squareZ(r.maxZ) - z0 + 1;
        // Adds 1 from (i0, k0) on and takes it back just past the far edges, which is why the
        // table has a spare column and row.
        ++at(i0, k0);
        --at(i1, k0);
        --at(i0, k1);
        ++at(i1, k1);
    }
    for (int k = 0; k < h; ++k) {
        for (int i = 0; i < w; ++i) {
            at(i, k) += (i > 0 ? at(i - 1, k) : 0) + (k > 0 ? at(i, k - 1) : 0) -
                        (i > 0 && k > 0 ? at(i - 1, k - 1) : 0);
        }
    }
    m_sums.assign(static_cast<size_t>(w + 1) * static_cast<size_t>(h + 1), 0);
    auto sum = [&](int i, int k) -> int32_t& { return m_sums[static_cast<size_t>(k) * (w + 1) + i]; };
    for (int k = 0; k < h; ++k) {
        for (int i = 0; i < w; ++i) {
            // Stored one step up in both directions, so row 0 and column 0 stay zero.
            sum(i + 1, k + 1) = (at(i, k) > 0 ? 1 : 0) + sum(i, k + 1) + sum(i + 1, k) - sum(i, k);
        }
    }
    m_originX = x0;
    m_originZ = z0;
    m_width = w;
    m_height = h;
    m_bounds = span;
    return true;
}

int32_t CoverGrid::sumBelow(int i, int k) const {
    // Squares beyond the table are uncovered, so clamping lets a box hang over its edges without
    // changing the count.
    i = std::clamp(i - m_originX, 0, m_width);
    k = std::clamp(k - m_originZ, 0, m_height);
    return m_sums[static_cast<size_t>(k) * (m_width + 1) + i];
}

bool CoverGrid::anyIn(int x0, int x1, int z0, int z1) const {
    if (empty() || x0 >= x1 || z0 >= z1) {
        return false;
    }
    // With a 3 by 2 block covered from the origin, the box x 2..5, z 0..1 gives 3 - 2 - 0 + 0 = 1:
    // touched.
    return sumBelow(x1, z1) - sumBelow(x0, z1) - sumBelow(x1, z0) + sumBelow(x0, z0) > 0;
}

} // namespace fw::terminal
