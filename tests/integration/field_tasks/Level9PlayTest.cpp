#include "LevelPlay.h"

namespace fw {

// Level 9: the harvester in place of the chosen tractor, its start zone by the
// wheat field, the start bar, the release 0.5 s after Start, sweeps until the
// harvest check fires at 1,400 contacts, and the panel 8 s after the end scene.
class Level9PlayTest : public test::LevelPlay {};

TEST_F(Level9PlayTest, HarvestingTheWheatFromTheHandOverToTheNextLevel) {
    playIntroduction(9, "All summer the wheat grew tall.", 7);
    platform::SceneObject* harvester = game.vehicle();
    ASSERT_NE(harvester, nullptr);
    EXPECT_EQ(harvester, game.find("PlayerVehicles/Harvester"));
    EXPECT_FALSE(game.shown("PlayerVehicles/Tractor1"));
    EXPECT_TRUE(game.shown("Level9/WheatField"));
    platform::SceneObject* marker = game.marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker, game.find("Level9/HarvestMarker"));

    ASSERT_TRUE(game.driveTo(*marker, 40));
    EXPECT_FALSE(game.driving());
    EXPECT_FALSE(game.shown("UI/Canvas"));
    EXPECT_NE(game.button("Start"), nullptr) << "the bar comes with the placing";
    platform::Vec3 start = game.find("Level9/HarvestFieldStart")->position();
    EXPECT_NEAR(harvester->position().x, start.x, 1e-3);
    EXPECT_NEAR(harvester->position().z, start.z, 1e-3);
    game.frames(2);
    EXPECT_FALSE(game.shown("Level9/HarvestStart")) << "the start zone goes on the next frame";

    ASSERT_TRUE(game.press("Start"));
    double pressed = game.now();
    EXPECT_TRUE(game.shown("PlayerVehicles/Harvester/Cutter/CuttingMachine"));
    game.frames(2);
    EXPECT_FALSE(game.shown("UI/HarvestStartBar")) << "Start takes its bar away";
    ASSERT_TRUE(game.runUntil([&] { return game.driving(); }, 1));
    EXPECT_NEAR(game.now() - pressed, 0.5, 0.05);
    platform::Slider* progress = game.progressSlider();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress, game.find("UI/Canvas/HarvestSlider")->getComponent<platform::Slider>());
    platform::BoxCollider* field = game.field();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(&field->object(), game.find("Level9/WheatField"));
    EXPECT_GE(game.find("Level9/WheatField/Wheat")->childCount(), 1400u) << "enough ears for one sweep";

    ASSERT_TRUE(game.sweep(*progress, *field, 400)) << "harvested " << progress->value();
    EXPECT_TRUE(game.log().contains("Seed collection complete!"));
    EXPECT_TRUE(game.log().contains("Level Complete!"));
    double complete = game.now();
    EXPECT_EQ(progress->value(), 1400);
    EXPECT_EQ(game.vehicle(), nullptr);
    EXPECT_FALSE(game.shown("Level9/WheatField"));
    EXPECT_TRUE(game.textShown("The harvest is in!"));
    int cut = 0;
    for (platform::SceneObject* spot : game.find("Level9/WheatField/Wheat")->children()) {
        cut += spot->child(0)->activeSelf() ? 0 : 1;
    }
    // The cutter's and the body's contacts both count, so 1,400 contacts cut a third of the field.
    EXPECT_GT(cut, 500) << "what the cutter met stays cut";

    expectPanel(complete, 8);
    pressNext();
    expectNextLevel(10);
}

} // namespace fw
