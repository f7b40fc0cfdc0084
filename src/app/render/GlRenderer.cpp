#include "app/render/GlRenderer.h"

#include "app/render/Gl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace fw::render {

namespace {

// The world's shaders, compiled three ways: as they are for solid things; with
// WORKED_GROUND defined for the worked ground, which paints the mud colour where
// its coverage says and leaves the rest out; with CORNER_FOG defined for small
// things, whose fog is worked out at the corners too (see drawBatches). Only
// the worked ground discards, so the software renderer can test depth before
// shading everything else. Every face is flat (one normal and one colour for
// its three corners), so the light is worked out once a corner; a fragment only
// fades it into the fog, exp(-(density * distance)^2), from its squared
// distance (no square root): uFogFalloff is density^2 * log2(e), for exp2.
const char* kWorldVertex = R"(precision highp float;
precision highp int;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iTint;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uFlash;
uniform vec3 uFogColor;
uniform float uFogFalloff;
out vec3 vFromEye;
out vec3 vLit;
#ifdef WORKED_GROUND
out vec2 vGround;
#endif
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vFromEye = world.xyz - uEye;
#ifdef WORKED_GROUND
    vec3 color = vec3(0.28, 0.18, 0.1);
    vGround = aPosition.xz + 0.5;
#else
    vec3 color = aColor * iTint.rgb;
#endif
    vec3 normal = normalize(mat3(transpose(inverse(mat3(iModel)))) * aNormal);
    vec3 sunDirection = normalize(vec3(0.35, 0.85, -0.4));
    float diffuse = max(dot(normal, sunDirection), 0.0);
    vLit = color * (uAmbient + uSunColor * diffuse * 0.7) + color * uFlash * 0.8;
#ifdef CORNER_FOG
    vLit = mix(uFogColor, vLit, clamp(exp2(-uFogFalloff * dot(vFromEye, vFromEye)), 0.0, 1.0));
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* kWorldFragment = R"(precision highp float;
precision highp int;
in vec3 vFromEye;
in vec3 vLit;
#ifndef CORNER_FOG
uniform vec3 uFogColor;
uniform float uFogFalloff;
#endif
#ifdef WORKED_GROUND
in vec2 vGround;
uniform sampler2D uCoverage;
#endif
out vec4 fragColor;
void main() {
#ifdef WORKED_GROUND
    if (texture(uCoverage, vGround).r < 0.5) discard;
#endif
#ifdef CORNER_FOG
    fragColor = vec4(vLit, 1.0);
#else
    float fog = exp2(-uFogFalloff * dot(vFromEye, vFromEye));
    fragColor = vec4(mix(uFogColor, vLit, clamp(fog, 0.0, 1.0)), 1.0);
#endif
}
)";

const char* kUiVertex = R"(precision highp float;
precision highp int;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(precision highp float;
precision highp int;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    // Plain shapes carry a negative u: no texture fetch for them.
    fragColor = vUv.x < 0.0 ? vColor : vColor * texture(uAtlas, vUv);
}
)";

unsigned compile(GLenum kind, const char* defines, const char* body) {
    unsigned shader = glCreateShader(kind);
    const char* sources[] = {shaderVersionLine(), defines, body};
    glShaderSource(shader, 3, sources, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("a shader does not compile: ") + log);
    }
    return shader;
}

unsigned link(const char* vertexSource, const char* fragmentSource, const char* defines = "") {
    unsigned vertex = compile(GL_VERTEX_SHADER, defines, vertexSource);
    unsigned fragment = compile(GL_FRAGMENT_SHADER, defines, fragmentSource);
    unsigned program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    int ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("a shader program does not link: ") + log);
    }
    return program;
}

int uniform(unsigned program, const char* name) {
    return glGetUniformLocation(program, name);
}

} // namespace

GlRenderer::GlRenderer(const AtlasImage& atlas) {
    m_solid = linkWorld("");
    m_workedGround = linkWorld("#define WORKED_GROUND\n");
    m_cornerFog = linkWorld("#define CORNER_FOG\n");
    m_uiProgram = link(kUiVertex, kUiFragment);
    m_ui = {uniform(m_uiProgram, "uProjection"), uniform(m_uiProgram, "uAtlas")};

    m_meshes.resize(MeshLibrary::count());
    std::vector<std::pair<float, MeshId>> flat; // by the height of their top, highest first
    for (MeshId id = 0; id < m_meshes.size(); ++id) {
        const MeshData data = MeshLibrary::mesh(id);
        uploadMesh(m_meshes[id], data);
        const bool model = id < MeshLibrary::models().size();
        m_meshes[id].cullBack = model && MeshLibrary::models()[id].standsClosed;
        if (model && MeshLibrary::models()[id].flat) {
            float top = 0.0f;
            for (const Vertex& v : data.vertices) {
                top = std::max(top, v.position[1]);
            }
            flat.emplace_back(-top, id);
        } else {
            m_solidOrder.push_back(id);
        }
    }
    std::stable_sort(flat.begin(), flat.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [height, id] : flat) {
        m_flatOrder.push_back(id);
    }

    glGenTextures(1, &m_fontTexture);
    glBindTexture(GL_TEXTURE_2D, m_fontTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.width, atlas.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 atlas.pixels);
    // Linear: the interface is scaled with the window.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    glGenVertexArrays(1, &m_uiVao);
    glGenBuffers(1, &m_uiBuffer);
    glBindVertexArray(m_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(16));
    glBindVertexArray(0);
}

GlRenderer::~GlRenderer() {
    for (GpuMesh& mesh : m_meshes) {
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.instances);
        glDeleteVertexArrays(1, &mesh.vao);
    }
    for (auto& [id, mud] : m_mudTextures) {
        glDeleteTextures(1, &mud.texture);
    }
    glDeleteBuffers(1, &m_uiBuffer);
    glDeleteVertexArrays(1, &m_uiVao);
    glDeleteTextures(1, &m_fontTexture);
    glDeleteProgram(m_solid.program);
    glDeleteProgram(m_workedGround.program);
    glDeleteProgram(m_cornerFog.program);
    glDeleteProgram(m_uiProgram);
}

void GlRenderer::uploadMesh(GpuMesh& mesh, const MeshData& data) {
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glGenBuffers(1, &mesh.instances);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(24));
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
    for (int column = 0; column < 4; ++column) {
        GLuint location = static_cast<GLuint>(3 + column);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(static_cast<uintptr_t>(column * 16)));
        glVertexAttribDivisor(location, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(64));
    glVertexAttribDivisor(7, 1);
    glBindVertexArray(0);
    mesh.count = static_cast<int>(data.vertices.size());
}

namespace {

// The part of a window of this height, in its pixels from the bottom left,
// where an interface drawn as `now` differs from one drawn as `before`: the
// triangles between the first and last that differ, as they were and as they
// are (an edge's pixel more around them). None when the two are the same.
std::optional<std::array<int, 4>> changedRegion(const std::vector<UiVertex>& before,
                                                const std::vector<UiVertex>& now, int width, int height) {
    auto same = [](const UiVertex& a, const UiVertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const size_t shorter = std::min(before.size(), now.size());
    size_t head = 0;
    while (head < shorter && same(before[head], now[head])) {
        ++head;
    }
    if (head == shorter && before.size() == now.size()) {
        return std::nullopt;
    }
    size_t tail = 0;
    while (tail < shorter - head && same(before[before.size() - 1 - tail], now[now.size() - 1 - tail])) {
        ++tail;
    }
    head -= head % 3; // whole triangles
    tail -= tail % 3;
    float left = static_cast<float>(width), top = static_cast<float>(height), right = 0, bottom = 0;
    for (const std::vector<UiVertex>* drawn : {&before, &now}) {
        for (size_t i = head; i + tail < drawn->size(); ++i) {
            const UiVertex& v = (*drawn)[i];
            left = std::min(left, v.x);
            right = std::max(right, v.x);
            top = std::min(top, v.y);
            bottom = std::max(bottom, v.y);
        }
    }
    const int x0 = std::clamp(static_cast<int>(std::floor(left)) - 1, 0, width);
    const int x1 = std::clamp(static_cast<int>(std::ceil(right)) + 1, 0, width);
    const int y0 = std::clamp(static_cast<int>(std::floor(top)) - 1, 0, height);
    const int y1 = std::clamp(static_cast<int>(std::ceil(bottom)) + 1, 0, height);
    return std::array<int, 4>{x0, height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace

void GlRenderer::render(const DrawList& world, bool drawWorldPass, const std::vector<UiVertex>& ui, int width,
                        int height) {
    m_drawCalls = 0;
    m_triangles = 0;
    glViewport(0, 0, width, height);
    bool stillWorld = false;
    if (drawWorldPass) {
        world.describe(m_description);
        stillWorld = m_backdrop.unchanged(m_description, width, height);
        m_worldChanges += stillWorld ? 0 : 1;
    }
    if (drawWorldPass && !stillWorld) {
        drawScreen(world, drawWorldPass, stillWorld, ui, width, height);
        return;
    }
    // Over a still world the screen is kept: a frame draws again only where
    // its interface changed (all of it when the world or the size did), then
    // copies the kept screen.
    const ScreenBasis basis{m_worldChanges, drawWorldPass, width, height};
    std::optional<std::array<int, 4>> region = std::array<int, 4>{0, 0, width, height};
    if (m_screen.holds() && basis == m_screenBasis) {
        region = changedRegion(m_screenUi, ui, width, height);
    }
    if (region) {
        m_screen.beginKeeping(width, height);
        glEnable(GL_SCISSOR_TEST);
        glScissor((*region)[0], (*region)[1], (*region)[2], (*region)[3]);
        drawScreen(world, drawWorldPass, stillWorld, ui, width, height);
        glDisable(GL_SCISSOR_TEST);
        m_screen.kept();
        m_screenBasis = basis;
        m_screenUi = ui;
    }
    if (m_screen.holds()) {
        m_screen.show();
        return;
    }
    drawScreen(world, drawWorldPass, stillWorld, ui, width, height); // no picture could be kept
}

void GlRenderer::drawScreen(const DrawList& world, bool drawWorldPass, bool stillWorld,
                            const std::vector<UiVertex>& ui, int width, int height) {
    const Color sky = world.light.sky;
    float flash = world.flash * 0.6f;
    if (drawWorldPass) {
        glClearColor(std::min(1.0f, sky.r + flash), std::min(1.0f, sky.g + flash),
                     std::min(1.0f, sky.b + flash), 1);
    } else {
        glClearColor(0.16f, 0.42f, 0.3f, 1);
    }
    if (stillWorld) {
        if (!m_backdrop.holds()) {
            m_backdrop.beginKeeping(width, height);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            drawWorld(world);
            m_backdrop.kept();
        }
        if (m_backdrop.holds()) {
            m_backdrop.show();
            drawUi(ui, width, height);
            return;
        }
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (drawWorldPass) {
        drawWorld(world);
    }
    drawUi(ui, width, height);
}

GlRenderer::WorldProgram GlRenderer::linkWorld(const char* defines) {
    WorldProgram p;
    p.program = link(kWorldVertex, kWorldFragment, defines);
    p.viewProjection = uniform(p.program, "uViewProjection");
    p.eye = uniform(p.program, "uEye");
    p.sunColor = uniform(p.program, "uSunColor");
    p.ambient = uniform(p.program, "uAmbient");
    p.fogColor = uniform(p.program, "uFogColor");
    p.fogFalloff = uniform(p.program, "uFogFalloff");
    p.flash = uniform(p.program, "uFlash");
    p.coverage = uniform(p.program, "uCoverage");
    return p;
}

void GlRenderer::useWorld(const WorldProgram& p, const DrawList& world) {
    glUseProgram(p.program);
    Mat4 viewProjection = world.projection * world.view;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, viewProjection.m.data());
    const Lighting& light = world.light;
    glUniform3f(p.eye, world.eye.x, world.eye.y, world.eye.z);
    glUniform3f(p.sunColor, light.sun.r, light.sun.g, light.sun.b);
    glUniform3f(p.ambient, light.ambient.r, light.ambient.g, light.ambient.b);
    glUniform3f(p.fogColor, light.fog.r, light.fog.g, light.fog.b);
    constexpr float kLog2E = 1.44269504f;
    glUniform1f(p.fogFalloff, light.fogDensity * light.fogDensity * kLog2E);
    glUniform1f(p.flash, world.flash);
    glUniform1i(p.coverage, 0);
}

void GlRenderer::drawWorld(const DrawList& world) {
    glEnable(GL_DEPTH_TEST);
    // Faces are culled only for meshes closed to every view (see drawBatch):
    // low-poly parts are open. The view flips the world's handedness, so the
    // cone and cylinder builders' faces read counter-clockwise on the screen
    // from outside (the box builder's the other way round).
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    // Solid things first (the list has each kind nearest first), then the
    // worked ground, then the flat layers from the top one down: what is
    // hidden fails the depth test before it is shaded, and where two layers
    // are too far away to tell apart, the upper one shows.
    drawBatches(world, m_solidOrder, true);
    drawMud(world);
    drawBatches(world, m_flatOrder, false);
    glBindVertexArray(0);
}

namespace {

// Across a face no wider than this the fog changes too little to be worked out
// for each pixel: in the thickest fog (density 0.02) a corner's fog carried
// across it is off by under a level of 255.
constexpr float kCornerFogMetres = 4.0f;

bool smallThings(const std::vector<Instance>& batch) {
    constexpr float kLimit = kCornerFogMetres * kCornerFogMetres; // a model stands in its unit box
    return std::all_of(batch.begin(), batch.end(), [](const Instance& i) {
        for (int column = 0; column < 3; ++column) {
            const float* c = &i.model.m[static_cast<size_t>(column * 4)];
            if (c[0] * c[0] + c[1] * c[1] + c[2] * c[2] > kLimit) {
                return false;
            }
        }
        return true;
    });
}

} // namespace

void GlRenderer::drawBatches(const DrawList& world, const std::vector<MeshId>& order, bool fogAtCorners) {
    const WorldProgram* used = nullptr;
    for (MeshId id : order) {
        if (id >= world.batches.size() || world.batches[id].empty()) {
            continue;
        }
        const std::vector<Instance>& batch = world.batches[id];
        const WorldProgram* program = fogAtCorners && smallThings(batch) ? &m_cornerFog : &m_solid;
        if (program != used) {
            useWorld(*program, world);
            used = program;
        }
        drawBatch(m_meshes[id], batch.data(), batch.size());
    }
}

void GlRenderer::drawBatch(const GpuMesh& mesh, const Instance* instances, size_t count) {
    if (mesh.cullBack) {
        glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_CULL_FACE);
    }
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Instance)), instances,
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.count, static_cast<GLsizei>(count));
    ++m_drawCalls;
    m_triangles += static_cast<size_t>(mesh.count / 3) * count;
}

void GlRenderer::drawMud(const DrawList& world) {
    for (auto& [id, texture] : m_mudTextures) {
        texture.used = false;
    }
    useWorld(m_workedGround, world);
    glActiveTexture(GL_TEXTURE0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const MudPatch& patch : world.mud) {
        if (patch.width <= 0 || patch.height <= 0 || !patch.cells) {
            continue;
        }
        MudTexture& texture = m_mudTextures[patch.id];
        texture.used = true;
        if (!texture.texture) {
            glGenTextures(1, &texture.texture);
            glBindTexture(GL_TEXTURE_2D, texture.texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        glBindTexture(GL_TEXTURE_2D, texture.texture);
        if (!texture.uploaded || texture.stamp != patch.stamp) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, patch.width, patch.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                         patch.cells);
            texture.stamp = patch.stamp;
            texture.uploaded = true;
        }
        Instance one{patch.model, {1, 1, 1, 1}};
        drawBatch(m_meshes[MeshLibrary::ground()], &one, 1);
    }
    // Coverage that left the list (its scene unloaded) takes its texture with it.
    for (auto it = m_mudTextures.begin(); it != m_mudTextures.end();) {
        if (!it->second.used) {
            glDeleteTextures(1, &it->second.texture);
            it = m_mudTextures.erase(it);
        } else {
            ++it;
        }
    }
}

void GlRenderer::drawUi(const std::vector<UiVertex>& ui, int width, int height) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (ui.empty()) {
        return;
    }
    glUseProgram(m_uiProgram);
    Mat4 projection = Mat4::ortho(0, static_cast<float>(width), static_cast<float>(height), 0);
    glUniformMatrix4fv(m_ui.projection, 1, GL_FALSE, projection.m.data());
    glUniform1i(m_ui.atlas, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_fontTexture);
    glBindVertexArray(m_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.size() * sizeof(UiVertex)), ui.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(ui.size()));
    ++m_drawCalls;
    m_triangles += ui.size() / 3;
    glBindVertexArray(0);
}

std::vector<uint8_t> GlRenderer::readPixels(int width, int height) const {
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width * height * 4));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> rows(bottomUp.size());
    const size_t stride = static_cast<size_t>(width * 4);
    for (int y = 0; y < height; ++y) {
        std::copy_n(bottomUp.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - y) * stride),
                    stride, rows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride));
    }
    return rows;
}

} // namespace fw::render
