/*
 * Sorts static colliders into a flat grid with two passes over the items, the first to size each
 * cell and the second to fill it and widen its combined bounds. Both passes and later queries go
 * through cellsCovering(), so they clamp alike and agree on the border cells.
 */
#include "platform/physics/detail/CellIndex.h"

#include <algorithm>
#include <limits>

namespace fw::platform::detail {

void CellIndex::clear() {
    m_cellsX = m_cellsZ = 0;
    m_start.clear();
    m_entries.clear();
    m_reach.clear();
}

CellIndex::CellRange CellIndex::cellsCovering(const Bounds& box) const {
    // In an empty grid the upper limit would be -1, below the lower one, which std::clamp does not
    // allow.
    return {std::clamp(cellOf(box.min.x) - m_cellX0, 0, m_cellsX - 1),
            std::clamp(cellOf(box.max.x) - m_cellX0, 0, m_cellsX - 1),
            std::clamp(cellOf(box.min.z) - m_cellZ0, 0, m_cellsZ - 1),
            std::clamp(cellOf(box.max.z) - m_cellZ0, 0, m_cellsZ - 1)};
}

int64_t CellIndex::span(const Bounds& box, float cellSize) {
    auto cells = [cellSize](float lo, float hi) {
        // Both end cells count: with 2-unit cells, -1 to 3 runs from cell -1 to cell 1, which is
        // 3. The 64-bit type leaves room for the product of two very long axes.
        return int64_t{cellAt(hi, cellSize)} - int64_t{cellAt(lo, cellSize)} + 1;
    };
    return cells(box.min.x, box.max.x) * cells(box.min.z, box.max.z);
}

void CellIndex::build(const Bounds& area, const std::vector<Item>& items) {
    if (items.empty()) {
        clear();
        return;
    }
    m_cellX0 = cellOf(area.min.x);
    m_cellZ0 = cellOf(area.min.z);
    m_cellsX = std::min(cellOf(area.max.x) - m_cellX0 + 1, kMaxCellsPerAxis);
    m_cellsZ = std::min(cellOf(area.max.z) - m_cellZ0 + 1, kMaxCellsPerAxis);
    size_t cells = static_cast<size_t>(m_cellsX) * static_cast<size_t>(m_cellsZ);
    // Count each cell's entries, turn the counts into starts, then fill.
    m_start.assign(cells + 1, 0);
    for (const Item& item : items) {
        CellRange r = cellsCovering(item.bounds);
        for (int32_t x = r.x0; x <= r.x1; ++x) {
            for (int32_t z = r.z0; z <= r.z1; ++z) {
                // Counting one place ahead lets the running sum leave each cell's start at its own
                // index: counts 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
                ++m_start[index(x, z) + 1];
            }
        }
    }
    for (size_t i = 1; i <= cells; ++i) {
        m_start[i] += m_start[i - 1];
    }
    m_entries.resize(m_start[cells]);
    std::vector<uint32_t>& next = m_fill;
    next.assign(m_start.begin(), m_start.end() - 1);
    // An empty cell reaches nowhere: its bounds are turned inside out.
    constexpr float kFar = std::numeric_limits<float>::max();
    m_reach.assign(cells, Bounds{{kFar, kFar, kFar}, {-kFar, -kFar, -kFar}});
    for (const Item& item : items) {
        CellRange r = cellsCovering(item.bounds);
        for (int32_t x = r.x0; x <= r.x1; ++x) {
            for (int32_t z = r.z0; z <= r.z1; ++z) {
                size_t i = index(x, z);
                // Items keep their given order within a cell, so ascending slots stay ascending
                // for the merge in staticCollidersAt().
                m_entries[next[i]++] = item.slot;
                m_reach[i].encapsulate(item.bounds);
            }
        }
    }
}

} // namespace fw::platform::detail
