/*
 * Plays the first level through the driver as a player would and checks screen, timing, ads and
 * saved progress at each stage. One test waits out the introduction and follows the level to the
 * reloaded scene of the next one; the other skips the introduction for a rewarded ad. The stages
 * depend on each other: the marker to drive to exists after the hand-over, and reaching it starts
 * the 10 s to the level-complete panel.
 */
#include "support/GameplayDriver.h"
#include "scenes/gameplay/GameplayLabels.h"

#include <gtest/gtest.h>

namespace fw {

// Level 1 from the load of the gameplay scene to the next level: the
// introduction, the hand-over at 10 s, the drive to the cultivator, the
// hitching scene and the level-complete panel 10 s after the pick-up.
class Level1PlayTest : public ::testing::Test {
protected:
    test::GameplayDriver game;
    // Looked up again on each call, so no pointer is kept across a scene reload.
    platform::SceneObject* tractor() { return game.find("PlayerVehicles/Tractor1"); }
};

TEST_F(Level1PlayTest, FromTheIntroductionToTheNextLevel) {
    game.startLevel(0);
    game.frame();
    EXPECT_TRUE(game.textShown("A new day on the farm."));
    EXPECT_NE(game.button(gameplaylabels::SkipIntro), nullptr);
    EXPECT_FALSE(game.shown("UI/Canvas"));
    EXPECT_EQ(game.marker(), nullptr);

    game.run(4);
    EXPECT_TRUE(game.textShown("The cultivator is waiting by the shed."));
    // Four seconds have passed, so a limit of 7 allows up to 11 s after the load.
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 7));
    EXPECT_NEAR(game.sinceLoad(), 10, 0.05) << "the hand-over delay";
    EXPECT_EQ(game.button(gameplaylabels::SkipIntro), nullptr) << "nothing left to skip";
    EXPECT_FALSE(game.shown("Level1/StartScene"));
    EXPECT_TRUE(tractor()->activeInHierarchy());
    EXPECT_NE(game.button("Pause"), nullptr);
    platform::SceneObject* marker = game.marker();
    ASSERT_NE(marker, nullptr);

    ASSERT_TRUE(game.driveTo(*marker, 30));
    // Taken at the moment of contact, because the wait for the panel is measured from here.
    double contact = game.now();
    EXPECT_FALSE(game.driving());
    EXPECT_FALSE(game.shown("UI/Canvas"));
    EXPECT_EQ(game.marker(), nullptr);
    game.frames(2);
    EXPECT_TRUE(game.textShown("Cultivator hitched. Well done!"));
    EXPECT_TRUE(game.shown("PlayerVehicles/Tractor1/Cultivator"));
    EXPECT_FALSE(game.shown("Level1/CultivatorPickUp"));
    EXPECT_FALSE(game.shown("GameplayCamera"));

    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/LevelCompletePanel"); }, 11));
    EXPECT_NEAR(game.now() - contact, 10, 0.05);
    EXPECT_EQ(game.ads->count("banner 2"), 1u);
    game.run(3.4);
    EXPECT_EQ(game.ads->count("interstitial"), 1u) << "the level-done interstitial";

    // Read with the panel already up: the 500 coins are paid by pressing Next.
    int coins = game.store.getInt("Coin", 0);
    ASSERT_TRUE(game.press("Next"));
    EXPECT_EQ(game.store.getInt("Coin", 0), coins + 500);
    game.run(2.6);
    // Level is a zero-based index and UnlockedLevel counts from one, so 1 and 2 both mean the
    // second level.
    EXPECT_EQ(game.store.getInt("Level", 0), 1);
    EXPECT_EQ(game.store.getInt("UnlockedLevel", 0), 2);
    EXPECT_EQ(game.find("UI/Canvas/LevelText")->getComponent<platform::Text>()->text, "2")
        << "the reloaded scene's HUD shows the next level";
    EXPECT_TRUE(game.shown("Level2"));
}

TEST_F(Level1PlayTest, ASkipGrantedEarlyHandsOverOnceAndTheLevelStillEnds) {
    game.startLevel(0);
    game.run(1);
    ASSERT_TRUE(game.press(gameplaylabels::SkipIntro));
    // The press asks for the ad; the hand-over follows from the reward, with no further frame
    // needed.
    game.ads->grantReward();
    EXPECT_TRUE(game.shown("UI/Canvas"));
    EXPECT_FALSE(game.shown("Level1/StartScene"));
    EXPECT_EQ(game.button(gameplaylabels::SkipIntro), nullptr);
    platform::SceneObject* marker = game.marker();
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(game.driveTo(*marker, 30));
    // The case depends on this: the pick-up must come before the introduction's own 10 s are over.
    EXPECT_LT(game.sinceLoad(), 10) << "picked up before the hand-over would have come";
    game.run(4);
    // A hand-over timer still running after the skip would bring the canvas back during the
    // hitching scene.
    EXPECT_FALSE(game.shown("UI/Canvas")) << "no second hand-over";
    EXPECT_EQ(game.marker(), nullptr);
    EXPECT_TRUE(game.runUntil([&] { return game.shown("UI/LevelCompletePanel"); }, 10));
}

} // namespace fw
