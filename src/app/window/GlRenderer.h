#pragma once

#include "app/window/DrawList.h"
#include "app/window/UiPainter.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace fw::window {

// Draws a frame with OpenGL 3.3 core: the world's instanced batches, the mud
// coverage, then the user interface in one draw call. Meshes and the font
// texture are made once; a frame uploads only instances, changed coverage and
// the interface's vertices. Needs a current GL context for its whole life.
class GlRenderer {
public:
    explicit GlRenderer(const FontAtlas& atlas);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void render(const DrawList& world, bool drawWorld, const UiPainter& ui, int width, int height);
    // The frame just drawn, RGBA rows from the top.
    std::vector<uint8_t> readPixels(int width, int height) const;

    int lastDrawCalls() const { return m_drawCalls; }
    size_t lastTriangles() const { return m_triangles; }

private:
    struct GpuMesh {
        unsigned vao = 0, vertices = 0, instances = 0;
        int count = 0;
    };
    struct MudTexture {
        unsigned texture = 0;
        int covered = -1;
        bool used = false;
    };
    void uploadMesh(GpuMesh& mesh, const struct MeshData& data);
    void drawWorld(const DrawList& world, int width, int height);
    void drawMud(const DrawList& world);
    void uploadCoverage(const MudPatch& patch);
    void drawUi(const UiPainter& ui, int width, int height);

    unsigned m_worldProgram = 0, m_uiProgram = 0;
    unsigned m_fontTexture = 0;
    unsigned m_uiVao = 0, m_uiBuffer = 0;
    std::vector<GpuMesh> m_meshes;
    std::unordered_map<const void*, MudTexture> m_mudTextures;
    std::vector<uint8_t> m_mudScratch;
    int m_drawCalls = 0;
    size_t m_triangles = 0;
};

} // namespace fw::window
