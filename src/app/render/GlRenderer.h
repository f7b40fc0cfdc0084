#pragma once

#include "app/render/AtlasImage.h"
#include "app/render/DrawList.h"
#include "app/render/KeptPicture.h"
#include "app/render/UiVertex.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace fw::render {

// Draws a frame with what OpenGL 3.3 core and OpenGL ES 3.0 share: the world's
// instanced batches, the worked ground, then the user interface in one draw
// call. Meshes and the atlas texture are made once; a frame uploads only
// instances, coverage whose stamp changed and the interface's vertices. A world
// that stands still is kept as a picture, and so is the whole screen over it:
// a frame then draws only the part where its interface changed and copies the
// screen. Needs a current GL context for its whole life.
class GlRenderer {
public:
    explicit GlRenderer(const AtlasImage& atlas);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // `drawWorld` false shows the interface over a plain backdrop (the menus).
    void render(const DrawList& world, bool drawWorld, const std::vector<UiVertex>& ui, int width,
                int height);
    // The frame just drawn, RGBA rows from the top.
    std::vector<uint8_t> readPixels(int width, int height) const;

    int lastDrawCalls() const { return m_drawCalls; }
    size_t lastTriangles() const { return m_triangles; }

private:
    struct GpuMesh {
        unsigned vao = 0, vertices = 0, instances = 0;
        int count = 0;
        bool cullBack = false; // its faces turned away from the eye never show
    };
    struct MudTexture {
        unsigned texture = 0;
        uint64_t stamp = 0;
        bool uploaded = false;
        bool used = false;
    };
    // A world program and its uniforms' locations, looked up once when it links.
    struct WorldProgram {
        unsigned program = 0;
        int viewProjection = -1, eye = -1, sunColor = -1, ambient = -1, fogColor = -1, fogFalloff = -1,
            flash = -1, coverage = -1;
    };
    struct UiUniforms {
        int projection, atlas;
    };
    void uploadMesh(GpuMesh& mesh, const MeshData& data);
    // The world (copied when `stillWorld` and kept) and the interface over it.
    void drawScreen(const DrawList& world, bool drawWorldPass, bool stillWorld, const std::vector<UiVertex>& ui,
                    int width, int height);
    static WorldProgram linkWorld(const char* defines);
    static void useWorld(const WorldProgram& program, const DrawList& world);
    void drawWorld(const DrawList& world);
    // Small things get the fog at their corners when `fogAtCorners`.
    void drawBatches(const DrawList& world, const std::vector<MeshId>& order, bool fogAtCorners);
    void drawBatch(const GpuMesh& mesh, const Instance* instances, size_t count);
    void drawMud(const DrawList& world);
    void drawUi(const std::vector<UiVertex>& ui, int width, int height);

    WorldProgram m_solid, m_workedGround, m_cornerFog;
    unsigned m_uiProgram = 0;
    UiUniforms m_ui{};
    unsigned m_fontTexture = 0;
    unsigned m_uiVao = 0, m_uiBuffer = 0;
    std::vector<GpuMesh> m_meshes;
    std::vector<MeshId> m_solidOrder, m_flatOrder; // the meshes in the order they are drawn
    std::unordered_map<uint64_t, MudTexture> m_mudTextures;
    int m_drawCalls = 0;
    size_t m_triangles = 0;
    // What a kept screen was drawn over: the world (by its count of changes) and the size.
    struct ScreenBasis {
        uint64_t worldChanges = 0;
        bool world = false;
        int width = 0, height = 0;
        bool operator==(const ScreenBasis&) const = default;
    };
    std::vector<uint8_t> m_description; // of this frame's world
    uint64_t m_worldChanges = 0;
    ScreenBasis m_screenBasis;
    std::vector<UiVertex> m_screenUi; // the interface the kept screen shows
    // After the meshes and programs: freed first, while the context lives.
    KeptPicture m_backdrop; // the world alone
    KeptPicture m_screen;   // the world and the interface
};

} // namespace fw::render
