#include "support/GameplayDriver.h"

#include <gtest/gtest.h>

namespace fw {

// Level 2 played from the load to the level-complete panel: through the gate
// to the parking spot, the start bar, the release onto the mud field, sweeps
// until the coverage slider is full, and the 10 s end scene.
TEST(Level2PlayTest, WorkingTheMudFieldFromTheHandOverToTheRetry) {
    test::GameplayDriver game;
    game.store.setInt("Truck1", 1); // the second garage tractor, bought
    game.startLevel(1, 1);
    game.frame();
    EXPECT_TRUE(game.textShown("The mud field needs working before it can be sown."));
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 9));
    EXPECT_NEAR(game.sinceLoad(), 8, 0.05);
    EXPECT_TRUE(game.shown("PlayerVehicles/Tractor2/Cultivator")) << "hitched from the start";
    EXPECT_FALSE(game.shown("Level2/Fence"));
    platform::SceneObject* marker = game.marker();
    ASSERT_NE(marker, nullptr);

    ASSERT_TRUE(game.driveTo(*marker, 30));
    EXPECT_FALSE(game.driving());
    EXPECT_TRUE(game.shown("Level2/Fence")) << "opened at the gate";
    EXPECT_FALSE(game.shown("Level2/Gate"));
    EXPECT_EQ(game.marker(), nullptr);
    EXPECT_FALSE(game.shown("UI/Canvas"));
    double stopped = game.now();
    ASSERT_TRUE(game.runUntil([&] { return game.button("Start") != nullptr; }, 3));
    EXPECT_NEAR(game.now() - stopped, 2, 0.05);
    EXPECT_FALSE(game.shown("Level2/MudParking")) << "the parking spot is gone after its pull";

    ASSERT_TRUE(game.press("Start"));
    double pressed = game.now();
    ASSERT_TRUE(game.runUntil([&] { return game.driving(); }, 3));
    EXPECT_NEAR(game.now() - pressed, 2.5, 0.05);
    platform::Slider* progress = game.progressSlider();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->value(), 0);
    platform::BoxCollider* field = game.field();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(&field->object(), game.find("Level2/MudField"));

    ASSERT_TRUE(game.sweep(*progress, *field, 240)) << "coverage reached " << progress->value();
    game.frame();
    EXPECT_TRUE(game.log().contains("Game Complete!"));
    double complete = game.now();
    EXPECT_TRUE(game.textShown("The field is worked and ready for sowing!"));
    EXPECT_EQ(game.vehicle(), nullptr) << "the tractor leaves the screen";
    EXPECT_FALSE(game.shown("UI/Canvas/MobileControl"));
    EXPECT_FALSE(game.shown("GameplayCamera"));
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/LevelCompletePanel"); }, 11));
    EXPECT_NEAR(game.now() - complete, 10, 0.05);
    EXPECT_FALSE(game.shown("Level2/EndScene"));

    int coins = game.store.getInt("Coin", 0);
    ASSERT_TRUE(game.press("Retry"));
    game.frames(2);
    EXPECT_EQ(game.store.getInt("Level", 0), 1);
    EXPECT_EQ(game.store.getInt("Coin", 0), coins);
    EXPECT_TRUE(game.textShown("The mud field needs working before it can be sown.")) << "played again";
}

} // namespace fw
