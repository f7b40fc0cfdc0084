#pragma once

#include "app/render/Color.h"
#include "app/render/Mat4.h"
#include "app/render/MeshLibrary.h"

#include <cstdint>
#include <vector>

namespace fw::render {

struct Instance {
    Mat4 model;
    float tint[4]; // multiplies the mesh's colours (white: as built)
};

// Worked ground: a grid of coverage bytes (non-zero where worked, row by row
// along z) laid over the unit ground square `model` stretches. `id` names the
// same coverage from frame to frame and `stamp` changes whenever its bytes do,
// so the renderer sends a texture up only when it changed.
struct MudPatch {
    uint64_t id = 0;
    uint64_t stamp = 0;
    int width = 0;
    int height = 0;
    const uint8_t* cells = nullptr; // width * height bytes, kept by the list's maker until the next frame
    Mat4 model;
};

// The light the world is shaded with.
struct Lighting {
    Color sky{0.55f, 0.75f, 0.95f, 1};
    Color sun{1, 0.97f, 0.9f, 1}; // already times its intensity
    Color ambient{0.31f, 0.31f, 0.34f, 1};
    Color fog{0.55f, 0.75f, 0.95f, 1};
    float fogDensity = 0.0f;
};

// One frame of the world as the renderer draws it: one instanced batch per mesh
// of the MeshLibrary, by id, and the worked ground over it.
struct DrawList {
    Mat4 view;
    Mat4 projection;
    platform::Vec3 eye;
    Lighting light;
    float flash = 0.0f; // a thunder flash, 0..1
    std::vector<std::vector<Instance>> batches = std::vector<std::vector<Instance>>(MeshLibrary::count());
    std::vector<MudPatch> mud;
    size_t culled = 0; // things the camera cannot see, left out

    size_t instanceCount() const;
    // Everything the renderer draws the list from, as bytes (the worked
    // ground by its stamps), so two frames that show the same compare equal.
    void describe(std::vector<uint8_t>& out) const;
};

} // namespace fw::render
