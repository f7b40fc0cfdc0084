#pragma once

#include "app/render/DrawList.h"
#include "app/view/WorldModel.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace fw::window {

using render::DrawList;
using render::Instance;
using render::Mat4;
using render::MeshLibrary;
using render::MudPatch;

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

// Turns the world a scene shows into the renderer's draw list: each thing an
// instance of its kind's model, and each worked field's coverage as bytes under
// an id that lasts as long as the field, with a stamp that moves when it changes.
class DrawListBuilder {
public:
    // Draws the world seen from the camera into a view of the given aspect ratio.
    // `clockSeconds` (the unscaled clock) turns reels and moves rain. The list's
    // coverage bytes stay valid until the next build.
    void build(const view::WorldModel& world, const ChaseCamera& camera, float aspect, double clockSeconds,
               DrawList& list);
    DrawList build(const view::WorldModel& world, const ChaseCamera& camera, float aspect,
                   double clockSeconds);

private:
    struct Coverage {
        uint64_t id = 0;
        int version = -1; // the source's own count of changes when the bytes were read
        uint64_t stamp = 0;
        bool used = false;
        std::vector<uint8_t> cells;
    };
    void addCoverage(const view::WorldThing& thing, DrawList& list);
    Coverage& coverageOf(const void* source, int version);
    void dropUnusedCoverage();

    uint64_t m_sceneLoad = 0;
    uint64_t m_nextId = 1;
    std::unordered_map<const void*, Coverage> m_coverage;
};

} // namespace fw::window
