#include "farming/MudArea.h"
#include "support/GameplayDriver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fw {

namespace {
// Drives the level to the release onto the mud field; the coverage slider then shows.
platform::Slider* releasedOntoTheField(test::GameplayDriver& game) {
    game.startLevel(1);
    if (!game.runUntil([&] { return game.shown("UI/Canvas"); }, 9)) {
        return nullptr;
    }
    platform::SceneObject* marker = game.marker();
    if (!marker || !game.driveTo(*marker, 30) || !game.runUntil([&] { return game.press("Start"); }, 3) ||
        !game.runUntil([&] { return game.driving(); }, 3)) {
        return nullptr;
    }
    return game.progressSlider();
}

// The share of the soil that looks worked: of its squares of 2 m (what a
// terminal cell or a glance shows), those with a worked cell in them.
float lookingWorked(const MudArea& mud) {
    int blocksX = static_cast<int>(std::floor(mud.cellSizeX * mud.gridSizeX / 2));
    int blocksZ = static_cast<int>(std::floor(mud.cellSizeZ * mud.gridSizeZ / 2));
    int worked = 0;
    for (int bx = 0; bx < blocksX; ++bx) {
        for (int bz = 0; bz < blocksZ; ++bz) {
            bool any = false;
            for (int x = static_cast<int>(bx * 2 / mud.cellSizeX); !any && x < (bx + 1) * 2 / mud.cellSizeX;
                 ++x) {
                for (int z = static_cast<int>(bz * 2 / mud.cellSizeZ);
                     !any && z < (bz + 1) * 2 / mud.cellSizeZ; ++z) {
                    any = mud.isCovered(x, z);
                }
            }
            worked += any ? 1 : 0;
        }
    }
    return static_cast<float>(worked) / static_cast<float>(blocksX * blocksZ);
}
} // namespace

// The bar reads what the field shows: one pass along the field works a strip
// of the cultivator's width and fills about an eighth of the bar, at a crawl as
// at full working speed; passes a cultivator's width apart fill it once most
// of the field looks worked (passes that run off straight fill it a little
// before the whole of it does).
TEST(Level2PlayTest, TheBarFillsAsTheFieldLooksWorkedAtAnyWorkingSpeed) {
    for (float throttle : {0.5f, 1.0f}) {
        test::GameplayDriver game;
        platform::Slider* progress = releasedOntoTheField(game);
        ASSERT_NE(progress, nullptr);
        const MudArea& mud = *game.find("Level2/MudField")->getComponent<MudArea>();
        platform::SceneObject* tractor = game.vehicle();
        // Released at the field's south edge, facing along it.
        const platform::Vec3 end{tractor->position().x, 0, 98};
        float before = progress->value();
        ASSERT_TRUE(game.runUntil(
            [&] {
                game.steerToward(*tractor, end, throttle);
                return tractor->position().z > end.z - 2;
            },
            60));
        float pass = progress->value() - before;
        EXPECT_GT(pass, 0.10f) << "throttle " << throttle;
        EXPECT_LT(pass, 0.18f) << "throttle " << throttle;
        EXPECT_LT(lookingWorked(mud), 0.2f);

        ASSERT_TRUE(game.sweep(*progress, *game.field(), 400, 3)) << "coverage reached " << progress->value();
        EXPECT_GT(lookingWorked(mud), 0.7f) << "throttle " << throttle;
    }
}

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

    ASSERT_TRUE(game.sweep(*progress, *field, 400, 3)) << "coverage reached " << progress->value();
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
    EXPECT_EQ(game.store.getInt("Coin", 0), coins + 500) << "the completed level's reward is kept";
    EXPECT_EQ(game.store.getInt("UnlockedLevel", 0), 3);
    EXPECT_TRUE(game.textShown("The mud field needs working before it can be sown.")) << "played again";
}

// Next after level 1 shows an interstitial. On a phone it covers the game,
// and the game waits behind it: level 2 is loaded, and its introduction
// played, only once the ad is closed, so the player sees it from its first shot.
TEST(Level2PlayTest, TheIntroductionAfterNextWaitsForTheInterstitialToClose) {
    test::GameplayDriver game;
    game.startLevel(0);
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 15));
    platform::SceneObject* marker = game.marker();
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(game.driveTo(*marker, 30));
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/LevelCompletePanel"); }, 12));

    game.ads->interstitialsCover = true;
    ASSERT_TRUE(game.press("Next"));
    ASSERT_TRUE(game.runUntil([&] { return game.ads->covering; }, 3)) << "the interstitial is up";
    const double covered = game.now();
    game.run(20);
    EXPECT_EQ(game.store.getInt("Level", -1), 0) << "nothing moved on behind the ad";
    EXPECT_FALSE(game.shown("Level2"));
    EXPECT_FALSE(game.textShown("The mud field needs working before it can be sown."));

    game.ads->covering = false; // the player closes it
    ASSERT_TRUE(game.runUntil([&] { return game.shown("Level2"); }, 2));
    EXPECT_GT(game.now() - covered, 20);
    EXPECT_EQ(game.store.getInt("Level", -1), 1);
    game.frame();
    EXPECT_TRUE(game.textShown("The mud field needs working before it can be sown.")) << "from its first shot";
    const double loaded = game.now();
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 9));
    EXPECT_NEAR(game.now() - loaded, 8, 0.1) << "the whole introduction, in front of the player";
}

} // namespace fw
