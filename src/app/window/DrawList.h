#pragma once

#include "app/view/WorldModel.h"
#include "app/window/Mat4.h"

#include <vector>

namespace fw {
class MudArea;
}

namespace fw::window {

struct Instance {
    Mat4 model;
    float tint[4]; // multiplies the mesh's colours (white: as built)
};

// Meshes the renderer holds: the kinds of meshKinds() in their order, then the
// parts every vehicle shares.
struct MeshIds {
    static size_t wheel();
    static size_t reel();
    static size_t zone();
    static size_t drop(); // a rain drop: the plain box, thin and pale
    static size_t count();
};

// A worked field: its coverage (a field's cell grid, or a tracker's texture)
// drawn over the ground rectangle it covers.
struct MudPatch {
    const MudArea* mud = nullptr;
    const platform::Texture2D* texture = nullptr;
    Mat4 model; // the unit ground square stretched over the grid
};

// One frame of the world as the renderer draws it: instanced batches per mesh
// built from the scene's state and nothing else, so a test can read it back.
struct DrawList {
    Mat4 view;
    Mat4 projection;
    platform::Vec3 eye;
    view::WorldLight light;
    float flash = 0.0f; // a thunder flash, 0..1
    std::vector<std::vector<Instance>> batches = std::vector<std::vector<Instance>>(MeshIds::count());
    std::vector<MudPatch> mud;
    size_t culled = 0; // things the camera cannot see, left out

    size_t instanceCount() const;
};

// Eases the eye toward where the scene puts it, so the view follows a vehicle
// without shaking; a jump (a new level, a cut) is taken at once.
class ChaseCamera {
public:
    void follow(const view::ViewPose& goal, double dtSeconds);
    const platform::Vec3& eye() const { return m_eye; }
    const platform::Vec3& target() const { return m_target; }

private:
    bool m_placed = false;
    platform::Vec3 m_eye;
    platform::Vec3 m_target;
};

// Builds the draw list of a world seen from the camera into a view of the given
// aspect ratio. `clockSeconds` (the unscaled clock) turns reels and moves rain.
DrawList buildDrawList(const view::WorldModel& world, const ChaseCamera& camera, float aspect,
                       double clockSeconds);
// The same into a list kept from frame to frame, whose storage is reused.
void buildDrawList(const view::WorldModel& world, const ChaseCamera& camera, float aspect,
                   double clockSeconds, DrawList& list);

} // namespace fw::window
