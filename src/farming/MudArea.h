#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

#include <optional>
#include <vector>

namespace fw {

namespace platform {
class SceneObject;
class Slider;
} // namespace platform
class MudAreaTracker;

// A field tagged "Mud": its ground rectangle is a grid of cells, and a cell
// counts as covered once a wheel contact has fallen inside it. The progress
// slider fills when 1 / fillFactor of the cells are covered: one twelfth by
// default, for cells finer than a wheel's track.
class MudArea : public platform::Behaviour {
public:
    MudArea();

    int gridSizeX = 100;
    int gridSizeZ = 100;
    platform::Slider* progressSlider = nullptr;
    // Row-major by X: cell (x, z) is coveredGrid[x * gridSizeZ + z].
    std::vector<bool> coveredGrid;
    float cellSizeX = 0.0f;
    float cellSizeZ = 0.0f;
    platform::Vec3 areaStart;
    int totalCells = 0;
    int coveredCount = 0;
    std::vector<platform::SceneObject*> Tractors;
    // Optional: the texture of the worked ground over the area, painted over
    // the whole of each cell newly covered.
    MudAreaTracker* workedTexture = nullptr;
    // The slider's value per share of cells covered. A field whose cells are
    // as coarse as one pass of its tool can honestly mark sets it to
    // 1 / (the share that is to be worked).
    float fillFactor = 12.0f;

    void start() override;

    // Marks the cell under a world position; outside the area nothing happens.
    void MarkCovered(platform::Vec3 position);

    bool isCovered(int x, int z) const;
    // The middle of the uncovered cell nearest to a world position (on the
    // ground plane), if any is left.
    std::optional<platform::Vec3> nearestUncovered(platform::Vec3 from) const;

private:
    void releaseTractors();
    void paintCell(int cx, int cz);

    platform::Vec3 m_areaEnd; // maximum corner of the collider bounds: the far edges, outside the grid
};

} // namespace fw
