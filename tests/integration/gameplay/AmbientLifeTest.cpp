#include "farming/MudAreaTracker.h"
#include "levels/FillAmountAnim.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "support/GameplayDriver.h"

#include <gtest/gtest.h>

namespace fw {

class AmbientLifeTest : public ::testing::Test {
protected:
    test::GameplayDriver game;

    platform::SceneObject* firstCopy(const std::string& spawner) {
        platform::SceneObject* s = game.find("Farm/AmbientLife/" + spawner);
        return s && s->childCount() > 0 ? s->child(0) : nullptr;
    }
};

// What moves by itself on the farm moves where a front end sees it: the
// river's texture flows, birds circle, clouds drift, the signs turn to the
// camera and the marker's ring pulses. The bridge levels a tractor driving on.
TEST_F(AmbientLifeTest, TheFarmMovesByItselfInWhatTheFrontEndsRead) {
    game.startLevel(0);
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 11));
    platform::Renderer* river = game.find("Farm/AmbientLife/RiverWest")->getComponent<platform::Renderer>();
    platform::SceneObject* bird = firstCopy("Birds");
    platform::SceneObject* cloud = firstCopy("Clouds");
    ASSERT_TRUE(bird && cloud);
    EXPECT_TRUE(bird->activeInHierarchy() && cloud->activeInHierarchy());
    EXPECT_FALSE(game.shown("Farm/AmbientLife/Templates"));
    platform::SceneObject* sign = game.find("Farm/AmbientLife/MudFieldSign");
    platform::SceneObject* ring = game.find("Farm/waypoint1/CultivatorMarker/Ring");
    ASSERT_NE(ring, nullptr);

    platform::Vec2 flow = river->material.mainTextureOffset;
    platform::Vec3 birdAt = bird->position();
    platform::Vec3 cloudAt = cloud->position();
    platform::Vec3 facing = sign->forward();
    platform::SceneObject* tractor = game.vehicle();
    int ringSizes = 0;
    float lastRing = -1;
    game.runUntil(
        [&] {
            game.steerToward(*tractor, {0, 0, 140}, 1);
            float size = ring->localScale().x;
            if (ring->activeInHierarchy() && size != lastRing) {
                ++ringSizes;
                lastRing = size;
            }
            return false;
        },
        25);

    EXPECT_GT(river->material.mainTextureOffset.x - flow.x, 5) << "the water flows east";
    EXPECT_GT((bird->position() - birdAt).length(), 5);
    EXPECT_NEAR(bird->position().y, 14, 1e-3) << "over the wheat";
    EXPECT_GT((cloud->position() - cloudAt).length(), 50);
    EXPECT_GT((sign->forward() - facing).length(), 0.05) << "it turned to the camera as it moved";
    EXPECT_GT(ringSizes, 20) << "the ring grows, pulse after pulse";
    EXPECT_TRUE(game.log().contains("Tractor rotation updated to target's Z rotation.")) << "over the bridge";
}

// Working the mud field paints the worked soil's texture, which the HUD shows
// as a map of the field next to the coverage bar.
TEST_F(AmbientLifeTest, TheWorkedSoilIsPaintedOnTheFieldMap) {
    game.startLevel(1);
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 9));
    ASSERT_TRUE(game.driveTo(*game.marker(), 30));
    ASSERT_TRUE(game.runUntil([&] { return game.press("Start"); }, 3));
    ASSERT_TRUE(game.runUntil([&] { return game.driving(); }, 3));
    auto* map = game.find("UI/Canvas/CoverageSlider/FieldMap")->getComponent<platform::RawImage>();
    auto& worked = *game.find("Level2/MudField/WorkedTexture")->getComponent<MudAreaTracker>();
    ASSERT_TRUE(game.shown("UI/Canvas/CoverageSlider/FieldMap"));
    ASSERT_EQ(map->texture, worked.mudTexture);
    EXPECT_EQ(worked.filledCount, 0);

    platform::SceneObject* tractor = game.vehicle();
    game.runUntil(
        [&] {
            game.steerToward(*tractor, {tractor->position().x, 0, 100}, 1);
            return tractor->position().z > 90;
        },
        30);
    EXPECT_GT(worked.filledCount, 50) << "a strip of it";
    EXPECT_GT(map->texture->uploads(), 50);
    EXPECT_LT(worked.filledCount, worked.totalPixels / 4);
}

// The harvester is drawn into line with the start zone, and the grain tank's
// gauge fills as it cuts.
TEST_F(AmbientLifeTest, TheHarvestersGrainTankFillsOnTheHud) {
    game.store.setInt("UnlockedLevel", 9);
    game.startLevel(8);
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 8));
    EXPECT_TRUE(game.shown("Level9/HarvestStart/LeadIn"));
    ASSERT_TRUE(game.driveTo(*game.marker(), 60));
    ASSERT_TRUE(game.runUntil([&] { return game.press("Start"); }, 3));
    ASSERT_TRUE(game.runUntil([&] { return game.driving(); }, 2));
    platform::SceneObject* gauge = game.find("UI/Canvas/HarvestSlider/GrainTank");
    ASSERT_TRUE(gauge->activeInHierarchy());
    float before = gauge->getComponent<platform::Image>()->fillAmount();
    game.run(12);
    EXPECT_NEAR(gauge->getComponent<platform::Image>()->fillAmount() - before, 0.1f, 0.01f);
}

} // namespace fw
