// What the renderer's shortcuts must not change in the picture: faces it leaves
// out are never ones an eye could see, the fog worked out at a small thing's
// corners is the fog a large one gets per pixel, and a kept screen drawn again
// only where its interface changed is the screen drawn whole.
#include "GlContext.h"
#include "WindowFixture.h"

#ifdef FIELDWORK_WINDOW

#include "app/render/GlRenderer.h"
#include "app/window/DrawListBuilder.h"
#include "support/Frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace fw::test {
namespace {

using platform::Vec3;

constexpr int kWidth = 320;
constexpr int kHeight = 180;

view::WorldThing thing(const std::string& mesh, Vec3 at, Vec3 size, platform::Color tint = {}) {
    view::WorldThing t;
    t.mesh = mesh;
    t.kind = view::MeshKinds::find(mesh);
    t.base = at;
    t.size = size;
    t.color = tint;
    return t;
}

struct Picture {
    std::vector<uint8_t> rgba;
    render::DrawList list;

    // The pixel a world point lands on.
    const uint8_t* at(const Vec3& p) const {
        auto clip = (list.projection * list.view).project(p);
        int x = static_cast<int>((clip[0] / clip[3] + 1) * 0.5f * kWidth);
        int y = static_cast<int>((1 - (clip[1] / clip[3] + 1) * 0.5f) * kHeight);
        x = std::clamp(x, 0, kWidth - 1);
        y = std::clamp(y, 0, kHeight - 1);
        return &rgba[static_cast<size_t>((y * kWidth + x) * 4)];
    }
};

class GlRendererPicture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_context.made()) {
            GTEST_SKIP() << "no OpenGL 3.3 context opens here: " << SDL_GetError();
        }
    }

    Picture draw(const view::WorldModel& world, const std::vector<render::UiVertex>& ui = {}) {
        return draw(m_renderer, world, ui);
    }
    Picture draw(render::GlRenderer& renderer, const view::WorldModel& world,
                 const std::vector<render::UiVertex>& ui) {
        window::ChaseCamera camera;
        camera.follow(world.pose, kFrame);
        Picture picture;
        picture.list = window::DrawListBuilder().build(world, camera, static_cast<float>(kWidth) / kHeight, 0.0);
        renderer.render(picture.list, true, ui, kWidth, kHeight);
        picture.rgba = renderer.readPixels(kWidth, kHeight);
        return picture;
    }
    render::AtlasImage atlas() const { return {2, 2, m_atlas.data()}; }
    int lastDrawCalls() const { return m_renderer.lastDrawCalls(); }

private:
    GlContext m_context{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, kWidth, kHeight};
    std::vector<uint32_t> m_atlas = std::vector<uint32_t>(4, 0xffffffffu);
    render::GlRenderer m_renderer{atlas()};
};

void quad(std::vector<render::UiVertex>& ui, float x0, float y0, float x1, float y1, float u, platform::Color c) {
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}}) {
        ui.push_back({x, y, u, 0.5f, c.r, c.g, c.b, c.a});
    }
}

size_t redPixels(const Picture& picture) {
    size_t n = 0;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        const int r = picture.rgba[i], g = picture.rgba[i + 1], b = picture.rgba[i + 2];
        n += r > 25 && r > 3 * g && r > 3 * b;
    }
    return n;
}

// Wheat is drawn without the faces turned away from the eye. Were the wrong
// ones left out, the far side of a stalk would show from inside, and a red
// block inside the stalk would stand in front of it.
TEST_F(GlRendererPicture, ABlockInsideAStalkOfWheatStaysHiddenFromEverySide) {
    const Vec3 inside{-0.4f, 0.2f, -0.4f}; // the first stalk's axis, at twice the model's size
    view::WorldModel world;
    world.hasWorld = true;
    world.things.push_back(thing("box", inside, {0.2f, 0.2f, 0.2f}, {1, 0, 0, 1}));
    for (const Vec3& side : {Vec3{0, 0, -1}, Vec3{1, 0, 0}, Vec3{0, 0, 1}, Vec3{-1, 0, 0}, Vec3{0.7f, 0, 0.7f}}) {
        SCOPED_TRACE(testing::Message() << "seen from " << side.x << ", " << side.z);
        world.pose.eye = inside + side * 3.0f + Vec3{0, 1.2f, 0};
        world.pose.target = inside + Vec3{0, 0.1f, 0};
        world.things.resize(1);
        EXPECT_GT(redPixels(draw(world)), 50u) << "the block alone is in view";
        world.things.push_back(thing("wheat", {0, 0, 0}, {2, 2, 2}));
        EXPECT_EQ(redPixels(draw(world)), 0u) << "the stalk hides it";
    }
}

// In the thickest fog a small block (its fog worked out at its corners) and a
// wide one (per pixel) show the same colour at the same point.
TEST_F(GlRendererPicture, FogFadesASmallThingAsItFadesAWideOneAtTheSameDistance) {
    view::WorldModel world;
    world.hasWorld = true;
    world.pose.eye = {0, 1.5f, 0};
    world.pose.target = {0, 0.5f, 30};
    world.light.fog = true;
    world.light.fogDensity = 0.02f;
    const Vec3 face{0, 0.5f, 29.5f}; // the middle of both blocks' near faces
    auto colourAtTheFace = [&](Vec3 size) {
        world.things = {thing("box", {0, 0, 30}, size, {1, 0, 0, 1})};
        Picture picture = draw(world);
        const uint8_t* p = picture.at(face);
        return std::vector<int>{p[0], p[1], p[2]};
    };
    const std::vector<int> small = colourAtTheFace({1, 1, 1});
    const std::vector<int> wide = colourAtTheFace({8, 1, 1});
    world.light.fog = false;
    const std::vector<int> clear = colourAtTheFace({1, 1, 1});
    for (size_t c = 0; c < 3; ++c) {
        EXPECT_NEAR(small[c], wide[c], 2) << "channel " << c;
    }
    EXPECT_GT(small[1] - clear[1], 30) << "the fog's grey shows over the red";
}

// Over a still world the kept screen is drawn again only where the interface
// changed: a button lit by hover, one corner of it shaded (the whole triangle
// changes), a panel gone (every later vertex moves up the list), one come.
// Each frame shows what a renderer drawing it whole shows.
TEST_F(GlRendererPicture, AScreenDrawnAgainWhereItsInterfaceChangedIsTheScreenDrawnWhole) {
    view::WorldModel world;
    world.hasWorld = true;
    world.pose.eye = {0, 4, -8};
    world.pose.target = {0, 0, 0};
    world.things = {thing("ground", {0, 0, 0}, {100, 1, 100}), thing("box", {0, 0, 0}, {2, 2, 2})};
    std::vector<render::UiVertex> panel, lit, corner, gone, come;
    quad(panel, 10, 10, 150, 90, -1, {0.1f, 0.1f, 0.2f, 0.9f});
    quad(panel, 20, 20, 80, 50, -1, {0.2f, 0.6f, 0.2f, 1});
    quad(panel, 200, 100, 300, 170, 0.5f, {1, 1, 1, 0.5f});
    lit = panel;
    for (size_t i = 6; i < 12; ++i) {
        lit[i].g = 0.8f;
    }
    corner = lit;
    corner[8].r = 0.9f; // the far corner of the button's first triangle
    gone.assign(corner.begin() + 6, corner.end());
    come = gone;
    quad(come, 140, 60, 220, 120, -1, {0.9f, 0.3f, 0.1f, 0.7f});
    for (int frame = 0; frame < 3; ++frame) {
        draw(world, panel);
    }
    EXPECT_EQ(lastDrawCalls(), 0) << "a still screen is copied";
    for (const auto* ui : {&lit, &corner, &gone, &come}) {
        SCOPED_TRACE(ui == &lit ? "lit" : ui == &corner ? "corner" : ui == &gone ? "gone" : "come");
        const Picture kept = draw(world, *ui);
        EXPECT_EQ(lastDrawCalls(), 1) << "only the interface is drawn";
        render::GlRenderer whole(atlas());
        const Picture fresh = draw(whole, world, *ui);
        size_t differing = 0;
        for (size_t i = 0; i < kept.rgba.size(); i += 4) {
            for (size_t c = 0; c < 3; ++c) {
                differing += std::abs(kept.rgba[i + c] - fresh.rgba[i + c]) > 1;
            }
        }
        EXPECT_EQ(differing, 0u);
    }
}

} // namespace
} // namespace fw::test

#endif
