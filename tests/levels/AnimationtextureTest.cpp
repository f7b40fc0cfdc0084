/*
 * Checks two ways of scrolling a texture: one component moves the material of the renderer on its
 * own object, the other moves a material it is pointed at. Both add speed times frame time to an
 * offset they keep themselves and copy it to the material, so the count and the visible offset can
 * differ. The tests drive fixed quarter-second frames and compare the two.
 */
#include "levels/Animationtexture.h"
#include "levels/SmoothTilingY.h"
#include "platform/render/Render.h"
#include "support/PresentationScene.h"
#include "support/TestEngine.h"

namespace fw {

class AnimationtextureTest : public test::PresentationScene {};

TEST_F(AnimationtextureTest, ScrollsItsOwnRenderersTextureAndKeepsCountingWhileTheRendererIsOff) {
    platform::SceneObject& belt = hidden("Belt");
    auto& renderer = belt.addComponent<platform::Renderer>();
    belt.addComponent<Animationtexture>();
    auto& neighbour = scene().createObject("Neighbour").addComponent<platform::Renderer>();
    belt.setActive(true);
    run(1.0, 0.25);
    EXPECT_EQ(renderer.material.mainTextureOffset, (platform::Vec2{-0.5f, 0.0f}));
    renderer.setEnabled(false);
    run(1.0, 0.25);
    EXPECT_EQ(renderer.material.mainTextureOffset, (platform::Vec2{-0.5f, 0.0f}))
        << "nothing written while off";
    renderer.setEnabled(true);
    // The count ran on through the second with the renderer off: 2.25 s at -0.5 per second gives
    // -1.125, not the -0.625 of a count that had stopped.
    engine.frame(0.25);
    EXPECT_EQ(renderer.material.mainTextureOffset, (platform::Vec2{-1.125f, 0.0f})) << "jumps to the count";
    EXPECT_EQ(neighbour.material.mainTextureOffset, (platform::Vec2{0.0f, 0.0f}));
}

TEST_F(AnimationtextureTest, WithoutARendererItOnlyCounts) {
    platform::SceneObject& bare = scene().createObject("Bare");
    auto& anim = bare.addComponent<Animationtexture>();
    anim.Animationspeed = {0.0f, 1.0f};
    run(0.5, 0.25);
    EXPECT_EQ(anim.uvOffset, (platform::Vec2{0.0f, 0.5f}));
}

TEST(SmoothTilingYTest, ScrollsTheSharedMaterialAlongYAndKeepsItsX) {
    test::TestEngine world;
    platform::Engine& engine = world.engine;
    platform::Material water;
    water.mainTextureOffset = {0.3f, 0.0f};
    platform::SceneObject& o = engine.scenes().activeScene().createObject("River");
    auto& tiling = o.addComponent<SmoothTilingY>();
    tiling.targetMaterial = &water;
    // Eight frames of 0.25 s make 2 s, so the expected 0.2 means 0.1 per second; a ninth counted
    // frame would give 0.225.
    for (int k = 0; k < 8; ++k) {
        engine.frame(0.25);
    }
    EXPECT_EQ(water.mainTextureOffset.x, 0.3f);
    EXPECT_NEAR(water.mainTextureOffset.y, 0.2f, 1e-6f);
    tiling.targetMaterial = nullptr;
    engine.frame(0.25);
    EXPECT_NEAR(tiling.offsetY, 0.2f, 1e-6f) << "without a material nothing moves";
}

} // namespace fw
