/*
 * Plays the spraying level in one run with the second garage tractor, from the purchase flag in
 * the store to the unlocking of level 9. The contact starts a timed placing, Start turns the jets
 * on and returns the wheel, and the sweep fills the slider until the level completes. The field is
 * then inspected after it has been hidden, to count what the sweep changed.
 */
#include "LevelPlay.h"

namespace fw {

// Level 8: the spraying zone by the sown field, the start bar, the release,
// sweeps that grow each sprout they pass until the spray check fires at 800
// contacts, the end scene without the field, and the panel 8 s later.
class Level8PlayTest : public test::LevelPlay {};

TEST_F(Level8PlayTest, SprayingTheSunflowersFromTheHandOverToTheNextLevel) {
    // Must be stored before the introduction, which loads the level. The tractor index passed next
    // counts from 0, so 1 selects the object named Tractor2.
    game.store.setInt("Truck1", 1); // the second garage tractor, bought
    playIntroduction(8, "Pests are at the young sunflowers.", 9, 1);
    EXPECT_TRUE(game.shown("PlayerVehicles/Tractor2/Sprayer")) << "the level setup hitched the sprayer";
    EXPECT_TRUE(game.shown("Level8/SprayingField")) << "shown at the hand-over";
    platform::SceneObject* marker = game.marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker, game.find("Farm/waterwaypoint7/SprayingMarker"));

    ASSERT_TRUE(game.driveTo(*marker, 40));
    double contact = game.now();
    EXPECT_FALSE(game.driving());
    ASSERT_TRUE(game.runUntil([&] { return game.button("Start") != nullptr; }, 5));
    EXPECT_NEAR(game.now() - contact, 4, 0.05) << "placed after 2 s, the bar 2 s later";
    EXPECT_TRUE(game.shown("UI/SprayingStartBar2"));
    platform::Vec3 start = game.find("Farm/SowingFieldStart")->position();
    EXPECT_NEAR(game.vehicle()->position().x, start.x, 1e-3) << "the corner the sowing began at";

    ASSERT_TRUE(game.press("Start"));
    EXPECT_TRUE(game.shown("PlayerVehicles/Tractor2/Sprayer/SprayJets"));
    ASSERT_TRUE(game.runUntil([&] { return game.driving(); }, 1));
    platform::Slider* progress = game.progressSlider();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress, game.find("UI/Canvas/SpraySlider")->getComponent<platform::Slider>());
    platform::BoxCollider* field = game.field();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(&field->object(), game.find("Level8/SprayingField"));

    ASSERT_TRUE(game.sweep(*progress, *field, 300)) << "sprayed " << progress->value();
    EXPECT_TRUE(game.log().contains("Level Complete!"));
    double complete = game.now();
    EXPECT_EQ(game.vehicle(), nullptr);
    EXPECT_FALSE(game.shown("Level8/SprayingField")) << "the spray check hides the field";
    EXPECT_TRUE(game.shown("Level8/EndScene/GrownField"));
    EXPECT_TRUE(game.textShown("The sunflowers are safe!"));
    int grown = 0;
    // The field is hidden by now, but its objects still exist and a local scale does not depend on
    // being shown, so the sprouts can still be counted.
    for (platform::SceneObject* spot : game.find("Level8/SprayingField/Sprouts")->children()) {
        platform::Vec3 scale = spot->child(0)->localScale();
        // Only the exact scale (2, 2, 3) counts; a sprout at (2, 2, 2) adds 0.
        grown += scale.x == 2 && scale.y == 2 && scale.z == 3 ? 1 : 0;
    }
    EXPECT_GE(grown, 400) << "each sprayed sprout grows";

    expectPanel(complete, 8);
    pressNext();
    // For 9 this expects a stored level of 8, counted from 0, and an unlocked level of 9, counted
    // from 1.
    expectNextLevel(9);
}

} // namespace fw
