/*
 * Plays a fetch level end to end through the driver that the LevelPlay fixture holds. The first
 * test waits out the introduction, drives to the marker and times the panel from the contact; the
 * second cuts the introduction short and looks for a repeated hand-over. The steps depend on
 * order, since each starts from the state the previous one left.
 */
#include "LevelPlay.h"
#include "scenes/gameplay/GameplayLabels.h"

namespace fw {

// Level 5: the drive to the seeder by the cross road, the hitching shot and
// the level-complete panel 6 s after the contact.
class Level5PlayTest : public test::LevelPlay {};

TEST_F(Level5PlayTest, FetchingTheSeederFromTheHandOverToTheNextLevel) {
    playIntroduction(5, "Spring has come to the farm.", 9);
    platform::SceneObject* marker = game.marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker, game.find("Farm/waterwaypoint2/SeederMarker"));
    EXPECT_FALSE(game.shown("PlayerVehicles/Tractor1/Seeder"));

    ASSERT_TRUE(game.driveTo(*marker, 40));
    double contact = game.now();
    EXPECT_FALSE(game.driving());
    EXPECT_FALSE(game.shown("UI/Canvas"));
    EXPECT_EQ(game.marker(), nullptr);
    EXPECT_FALSE(game.shown("Level5/SeederPickUp")) << "the seeder left the ground...";
    EXPECT_TRUE(game.shown("PlayerVehicles/Tractor1/Seeder")) << "...for the tractor";
    EXPECT_EQ(viewedFrom(), game.find("Level5/LevelFiveCamera"));
    EXPECT_TRUE(game.textShown("Seeder hitched. Well done!"));

    expectPanel(contact, 6);
    EXPECT_TRUE(game.shown("UI/Canvas"));
    EXPECT_FALSE(game.driving()) << "a hitching level never hands the tractor back";
    pressNext();
    expectNextLevel(6);
}

TEST_F(Level5PlayTest, ASkippedIntroductionHandsOverOnce) {
    // The driver counts levels from 0, so 4 loads level 5.
    game.startLevel(4);
    game.run(2);
    ASSERT_TRUE(game.press(gameplaylabels::SkipIntro));
    game.ads->grantReward();
    EXPECT_TRUE(game.shown("UI/Canvas"));
    EXPECT_TRUE(game.driving());
    EXPECT_FALSE(game.shown("Level5/StartScene"));
    platform::SceneObject* marker = game.marker();
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(game.driveTo(*marker, 40));
    game.run(3);
    // The contact hides the canvas and the panel is due only at 6 s, so a canvas showing 3 s after
    // the contact would mean the hand-over had run again.
    EXPECT_FALSE(game.shown("UI/Canvas")) << "no second hand-over";
    EXPECT_FALSE(game.shown("Level5/SeederPickUp"));
}

} // namespace fw
