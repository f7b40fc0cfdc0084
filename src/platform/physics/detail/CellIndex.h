#pragma once

#include "platform/physics/Collider.h"

#include <cstdint>
#include <span>
#include <vector>

namespace fw::platform::detail {

// Static colliders sorted into square cells of the ground plane. The cells are
// flat: the entries of cell i are m_entries[m_start[i] .. m_start[i + 1]), in
// the order the colliders were given, so a rebuild allocates nothing once the
// arrays have grown. A query finds every collider whose cells it touches;
// callers test the exact bounds.
class CellIndex {
public:
    struct Item {
        int32_t slot;
        Bounds bounds;
    };
    struct CellRange {
        int32_t x0, x1, z0, z1;
        int64_t count() const { return int64_t{x1 - x0 + 1} * int64_t{z1 - z0 + 1}; }
    };

    explicit CellIndex(float cellSize) : m_cellSize(cellSize) {}

    // Sorts `items` into a grid over `area`. A grid too large for the cap
    // holds what lies beyond it in its border cells.
    void build(const Bounds& area, const std::vector<Item>& items);
    void clear();
    bool empty() const { return m_cellsX == 0; }

    // The cells a box touches, clamped into the grid (callers check empty() first).
    // Clamping keeps every overlap: a collider beyond the capped grid sits in the
    // border cells, and so does the part of a query that reaches there.
    CellRange cellsCovering(const Bounds& box) const;
    // How many cells of this size a box spans, wherever the grid lies.
    static int64_t span(const Bounds& box, float cellSize);
    std::span<const int32_t> cell(int32_t x, int32_t z) const {
        size_t i = index(x, z);
        return {m_entries.data() + m_start[i], m_entries.data() + m_start[i + 1]};
    }
    // Whether a box can meet anything of a cell: it must reach the bounds of
    // all the cell's colliders, heights included (a field's seed spots lie
    // level, under or over a box that spans the whole field).
    bool mayMeet(int32_t x, int32_t z, const Bounds& box) const {
        return m_reach[index(x, z)].intersects(box);
    }

private:
    static constexpr int32_t kMaxCellsPerAxis = 2048;

    size_t index(int32_t x, int32_t z) const {
        return static_cast<size_t>(x) * static_cast<size_t>(m_cellsZ) + static_cast<size_t>(z);
    }
    int32_t cellOf(float v) const { return cellAt(v, m_cellSize); }
    // Far-off or broken coordinates (a body falling for ever, a NaN) land on
    // the outermost cells instead of overflowing.
    // The floor is taken on the integer: truncated, then a step down for a
    // negative fraction (a float this large is whole, so the test is exact).
    static int32_t cellAt(float v, float cellSize) {
        constexpr int32_t kLimit = 1 << 28;
        const float q = v / cellSize;
        if (!(q > -static_cast<float>(kLimit))) {
            return -kLimit;
        }
        if (!(q < static_cast<float>(kLimit))) {
            return kLimit;
        }
        const auto truncated = static_cast<int32_t>(q);
        return static_cast<float>(truncated) > q ? truncated - 1 : truncated;
    }

    float m_cellSize;
    int32_t m_cellX0 = 0, m_cellZ0 = 0, m_cellsX = 0, m_cellsZ = 0;
    std::vector<uint32_t> m_start;
    std::vector<int32_t> m_entries;
    std::vector<Bounds> m_reach;  // per cell, the bounds of its colliders together
    std::vector<uint32_t> m_fill; // build's write positions, kept for their capacity
};

} // namespace fw::platform::detail
