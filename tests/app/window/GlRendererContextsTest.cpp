// The renderer keeps to what OpenGL ES 3.0 also has, so a browser's WebGL2 can
// run it: the same frame drawn in an OpenGL ES 3.0 context raises no GL error
// and looks as it does in the desktop's OpenGL 3.3 core context.
#include "GlContext.h"
#include "WindowFixture.h"

#ifdef FIELDWORK_WINDOW

#include "app/render/GlRenderer.h"
#include "app/window/DrawListBuilder.h"
#include "platform/render/Render.h"
#include "support/Frame.h"

#include <epoxy/gl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace fw::test {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

// A yard of everything the renderer draws: ground, a worked field, a tractor
// with its wheels, a task zone, rain, and an interface of a plain and a
// textured quad.
struct Yard {
    platform::Texture2D tracks{8, 8};
    view::WorldModel world;
    std::vector<render::UiVertex> ui;
    std::vector<uint32_t> atlas = std::vector<uint32_t>(16 * 16, 0xffffffffu);

    Yard() {
        std::vector<platform::Color> pixels(64, platform::Color{0, 0, 0, 1});
        for (int i = 0; i < 64; i += 3) {
            pixels[static_cast<size_t>(i)] = platform::Color{};
        }
        tracks.setPixels(pixels);
        tracks.apply();
        world.hasWorld = true;
        world.pose.eye = {0, 5, -6};
        world.pose.target = {0, 1, 4};
        world.light.rain = true;
        add("ground", {0, 0, 0}, {200, 1, 200});
        view::WorldThing& field = add("field", {0, 0, 8}, {12, 1, 12});
        field.coverage = &tracks;
        field.coverageOrigin = {0, 0, 8};
        field.coverageScale = {12, 1, 12};
        add("tractor", {-1, 0, 2}, {2.4f, 2.5f, 4}).speed = 3;
        add("bridge", {5, 0, 4}, {4, 0.25f, 4});
        view::WorldThing& zone = add("", {4, 0, 8}, {4, 2, 4});
        zone.zone = true;
        quad(10, 10, 60, 40, -1.0f, {0.2f, 0.4f, 0.9f, 1});
        quad(70, 10, 120, 40, 0.5f, {1, 1, 1, 0.8f});
    }

    view::WorldThing& add(const std::string& mesh, platform::Vec3 at, platform::Vec3 size) {
        view::WorldThing thing;
        thing.mesh = mesh;
        thing.kind = view::MeshKinds::find(mesh);
        thing.base = at;
        thing.size = size;
        world.things.push_back(thing);
        return world.things.back();
    }

    void quad(float x0, float y0, float x1, float y1, float u, platform::Color c) {
        for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}}) {
            ui.push_back({x, y, u, 0.5f, c.r, c.g, c.b, c.a});
        }
    }
};

// The yard drawn in a context of the given profile; empty where no such context opens.
std::vector<uint8_t> drawYard(int profile, int major, int minor, std::string& version) {
    GlContext context(profile, major, minor, kWidth, kHeight);
    if (!context.made()) {
        return {};
    }
    version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    Yard yard;
    window::ChaseCamera camera;
    camera.follow(yard.world.pose, test::kFrame);
    window::DrawListBuilder builder;
    render::DrawList list = builder.build(yard.world, camera, static_cast<float>(kWidth) / kHeight, 2.0);
    render::GlRenderer renderer({16, 16, yard.atlas.data()});
    renderer.render(list, true, yard.ui, kWidth, kHeight);
    renderer.render(list, true, yard.ui, kWidth, kHeight); // the coverage's texture kept, not sent again
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << version;
    return renderer.readPixels(kWidth, kHeight);
}

TEST(GlRendererContexts, AFrameInOpenGlEs3LooksAsInOpenGl33Core) {
    std::string desktopVersion, esVersion;
    const std::vector<uint8_t> desktop = drawYard(SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, desktopVersion);
    if (desktop.empty()) {
        GTEST_SKIP() << "no OpenGL 3.3 context opens here: " << SDL_GetError();
    }
    const std::vector<uint8_t> es = drawYard(SDL_GL_CONTEXT_PROFILE_ES, 3, 0, esVersion);
    if (es.empty()) {
        GTEST_SKIP() << "no OpenGL ES 3.0 context opens here: " << SDL_GetError();
    }
    ASSERT_EQ(esVersion.rfind("OpenGL ES", 0), 0u) << esVersion;
    ASSERT_EQ(es.size(), desktop.size());
    size_t differing = 0, red = 0;
    for (size_t i = 0; i < es.size(); i += 4) {
        int most = 0;
        for (size_t c = 0; c < 3; ++c) {
            most = std::max(most, std::abs(static_cast<int>(es[i + c]) - static_cast<int>(desktop[i + c])));
        }
        differing += most > 8;
        red += es[i] > 120 && es[i] > 2 * es[i + 1] && es[i] > 2 * es[i + 2];
    }
    EXPECT_GT(red, 200u) << "the tractor is drawn";
    EXPECT_LT(differing, es.size() / 4 / 200) << "at most half a percent of the pixels differ";
}

} // namespace
} // namespace fw::test

#endif
