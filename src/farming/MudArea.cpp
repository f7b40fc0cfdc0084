/*
 * Tracks how much of a field's ground has been worked. start() lays a grid of cells over the
 * collider's bounds, and until it has run, marks are ignored. MarkCovered() turns a world position
 * into a cell and, the first time that cell is hit, raises the count, moves the slider, paints the
 * texture and, once no cell is left, frees the tractors. isCovered() and nearestUncovered() read
 * the same grid, and coveredCount must stay equal to its number of set cells.
 */
#include "farming/MudArea.h"

#include "farming/MudAreaTracker.h"

#include "farming/FarmingSteps.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {
// The cell index along one axis, or -1 when the position is off the grid. The
// grid covers [start, end): the edges are compared with the bounds themselves,
// since a float quotient may round a point on the far edge into the last cell
// (or one just inside it past the end).
int cellIndex(float position, float start, float end, float cellSize, int cells) {
    // Written as a negated test so that a NaN position, which fails every comparison, is also
    // rejected.
    if (!(position >= start && position < end) || !(cellSize > 0.0f) || cells <= 0) {
        return -1;
    }
    // With start -5 and cells of 0.1, position 0.25 gives 52.5 and so cell 52. The cap at cells -
    // 1 catches a quotient rounded up to the cell count.
    float q = std::floor((position - start) / cellSize);
    return std::clamp(static_cast<int>(std::min(q, static_cast<float>(cells - 1))), 0, cells - 1);
}
} // namespace

MudArea::MudArea() : platform::Behaviour("MudArea") {}

void MudArea::start() {
    if (gridSizeX <= 0 || gridSizeZ <= 0) {
        log().error("MudArea: grid of " + std::to_string(gridSizeX) + " x " + std::to_string(gridSizeZ) +
                    " cells has no cells; no coverage is recorded");
        // A negative size would become a huge number in the size_t product below.
        gridSizeX = std::max(gridSizeX, 0);
        gridSizeZ = std::max(gridSizeZ, 0);
    }
    coveredGrid.assign(static_cast<size_t>(gridSizeX) * static_cast<size_t>(gridSizeZ), false);
    coveredCount = 0;
    if (auto* collider = object().getComponent<platform::Collider>()) {
        platform::Bounds bounds = collider->worldBounds();
        platform::Vec3 extents = bounds.size() * 0.5f;
        areaStart = bounds.center() - extents;
        // Taken straight from the bounds, because adding up cell sizes could round to a slightly
        // different edge.
        m_areaEnd = bounds.max;
        cellSizeX = gridSizeX > 0 ? 2.0f * extents.x / static_cast<float>(gridSizeX) : 0.0f;
        cellSizeZ = gridSizeZ > 0 ? 2.0f * extents.z / static_cast<float>(gridSizeZ) : 0.0f;
    } else {
        log().warning("MudArea: no collider on \"" + object().name() + "\"; no coverage is recorded");
        // The empty grid switches recording off: its size no longer matches totalCells, which the
        // other methods test.
        coveredGrid.clear();
    }
    totalCells = gridSizeX * gridSizeZ;
    if (progressSlider) {
        progressSlider->setValue(0.0f);
    }
}

bool MudArea::isCovered(int x, int z) const {
    // A cell off the grid, or any cell while there is no grid, reads as uncovered.
    if (x < 0 || z < 0 || x >= gridSizeX || z >= gridSizeZ || coveredGrid.empty()) {
        return false;
    }
    return coveredGrid[static_cast<size_t>(x) * static_cast<size_t>(gridSizeZ) + static_cast<size_t>(z)];
}

std::optional<platform::Vec3> MudArea::nearestUncovered(platform::Vec3 from) const {
    // The size test also covers a field without a collider, where totalCells is set but the grid
    // is empty.
    if (coveredCount >= totalCells || coveredGrid.size() != static_cast<size_t>(totalCells)) {
        return std::nullopt;
    }
    std::optional<platform::Vec3> best;
    float bestDistance = 0;
    for (int x = 0; x < gridSizeX; ++x) {
        for (int z = 0; z < gridSizeZ; ++z) {
            if (isCovered(x, z)) {
                continue;
            }
            const platform::Vec3 middle =
                areaStart + platform::Vec3{(static_cast<float>(x) + 0.5f) * cellSizeX, 0,
                                           (static_cast<float>(z) + 0.5f) * cellSizeZ};
            const float d = groundDistance(middle, from);
            // The strict comparison keeps the first of equally near cells, the one with the lower
            // x, then the lower z.
            if (!best || d < bestDistance) {
                best = middle;
                bestDistance = d;
            }
        }
    }
    return best;
}

void MudArea::MarkCovered(platform::Vec3 position) {
    // Before its first frame the area has no grid yet.
    if (coveredGrid.empty() || coveredGrid.size() != static_cast<size_t>(totalCells)) {
        return;
    }
    int cx = cellIndex(position.x, areaStart.x, m_areaEnd.x, cellSizeX, gridSizeX);
    int cz = cellIndex(position.z, areaStart.z, m_areaEnd.z, cellSizeZ, gridSizeZ);
    if (cx < 0 || cz < 0) {
        return;
    }
    // For a vector of bool, auto gives a proxy that refers to the stored bit, so the assignment
    // below changes the grid. A plain bool would change only a copy.
    auto cell =
        coveredGrid[static_cast<size_t>(cx) * static_cast<size_t>(gridSizeZ) + static_cast<size_t>(cz)];
    if (cell) {
        return;
    }
    cell = true;
    ++coveredCount;
    float covered = static_cast<float>(coveredCount) / static_cast<float>(totalCells);
    if (progressSlider) {
        // With 10000 cells and a factor of 12, 834 covered cells give 12 x 0.0834, just over 1.
        progressSlider->setValue(fillFactor * covered);
    }
    if (workedTexture) {
        paintCell(cx, cz);
    }
    // This waits for every cell, not for a full slider, and is reached once per grid because
    // covered cells return earlier.
    if (coveredCount >= totalCells) {
        releaseTractors();
    }
}

void MudArea::paintCell(int cx, int cz) {
    // Points closer than the texture's texels, so every texel under the cell turns white.
    constexpr int kMostSteps = 64;
    const platform::Vec3 scale = workedTexture->object().lossyScale();
    // The texture spans the object's local unit square, so its scale is its world size. The
    // shorter side gives the smallest texel.
    const float texel =
        std::min(std::fabs(scale.x), std::fabs(scale.z)) / static_cast<float>(std::max(workedTexture->resolution, 1));
    const float cell = std::max(cellSizeX, cellSizeZ);
    // A cell of 1 over texels of 0.39 takes 4 steps, so points lie 0.25 apart. A zero scale falls
    // back to one point in the cell's middle.
    const int steps =
        texel > 0.0f ? std::clamp(static_cast<int>(std::ceil(cell / texel)) + 1, 1, kMostSteps) : 1;
    for (int i = 0; i < steps; ++i) {
        for (int j = 0; j < steps; ++j) {
            const float fx = (static_cast<float>(i) + 0.5f) / static_cast<float>(steps);
            const float fz = (static_cast<float>(j) + 0.5f) / static_cast<float>(steps);
            workedTexture->MarkPosition(areaStart + platform::Vec3{(static_cast<float>(cx) + fx) * cellSizeX, 0,
                                                                   (static_cast<float>(cz) + fz) * cellSizeZ});
        }
    }
}

void MudArea::releaseTractors() {
    for (platform::SceneObject* tractor : Tractors) {
        setKinematic(tractor, false);
    }
}

} // namespace fw
