#include "platform/device/Device.h"
#include "scenes/gameplay/GameplayLabels.h"
#include "support/GameplayDriver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace fw {

class Level3PlayTest : public ::testing::Test {
protected:
    test::GameplayDriver game;
};

// The tank appears with the last introduction shot, the hand-over comes at
// 10 s, the tank is hitched (behind the tractor, where it stood) 3 s after the
// tractor parks at it and the panel
// follows 10 s after the arrival; Home leads back to the main menu with the
// level's reward kept.
TEST_F(Level3PlayTest, FetchingTheWaterTankFromTheIntroductionToTheMainMenu) {
    game.startLevel(2);
    game.frame();
    EXPECT_TRUE(game.textShown("The crops are thirsty this morning."));
    EXPECT_TRUE(game.shown("Level3/StartScene/DryFields"));
    game.run(5.1);
    EXPECT_TRUE(game.textShown("It is unloaded by the house."));
    EXPECT_FALSE(game.shown("Level3/StartScene/DryFields"));
    EXPECT_TRUE(game.shown("Level3/StartScene/Farmyard"));
    EXPECT_FALSE(game.shown("Level3/WaterTankPickUp"));
    game.run(2.5);
    EXPECT_TRUE(game.shown("Level3/WaterTankPickUp"));
    EXPECT_FALSE(game.shown("Level3/StartScene/Delivery"));
    EXPECT_TRUE(game.shown("Farm/Train")) << "the train runs in every level but the first";

    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 3));
    EXPECT_NEAR(game.sinceLoad(), 10, 0.05);
    platform::SceneObject* marker = game.marker();
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(game.driveTo(*marker, 30));
    double contact = game.now();
    EXPECT_FALSE(game.driving());
    EXPECT_EQ(game.marker(), nullptr);
    EXPECT_FALSE(game.shown("UI/Canvas"));

    ASSERT_TRUE(game.runUntil([&] { return game.shown("PlayerVehicles/Tractor1/WaterTank"); }, 4));
    EXPECT_NEAR(game.now() - contact, 3, 0.05);
    EXPECT_TRUE(game.textShown("Water tank hitched. The fields can be watered now!"));
    EXPECT_FALSE(game.shown("Level3/WaterTankPickUp"));
    // The tank appears where it stood: the pull turned the tractor about to it.
    platform::Vec3 standing = game.find("Level3/WaterTankPickUp")->position();
    platform::Vec3 hitched = game.find("PlayerVehicles/Tractor1/WaterTank")->position();
    EXPECT_NEAR(hitched.x, standing.x, 1.5);
    EXPECT_NEAR(hitched.z, standing.z, 1.5);
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/LevelCompletePanel"); }, 8));
    EXPECT_NEAR(game.now() - contact, 10, 0.05);

    ASSERT_TRUE(game.press("Home"));
    EXPECT_TRUE(game.shown("UI/AdPanel"));
    game.run(2.6);
    EXPECT_EQ(game.engine.scenes().activeSceneIndex(), test::GameplayDriver::kMainMenu);
    EXPECT_EQ(game.store.getInt("Level", 0), 2) << "home plays on from the same level";
}

// A completed level stays completed whichever button leaves its panel: Next,
// Retry and Home all pay its 500 coins and open the next level, once however
// often they are pressed; only Next moves on to it.
struct LeavingTheLevel {
    const char* button;
    int scene;     // the scene that follows
    int levelThen; // the stored "Level", counted from 0
};
void PrintTo(const LeavingTheLevel& c, std::ostream* out) {
    *out << c.button;
}
class LevelCompleteTest : public ::testing::TestWithParam<LeavingTheLevel> {};

TEST_P(LevelCompleteTest, TheRewardAndTheUnlockAreKeptAndPaidOnce) {
    const LeavingTheLevel& c = GetParam();
    test::GameplayDriver game;
    game.store.setInt("UnlockedLevel", 3);
    game.store.setInt("Coin", 100);
    game.startLevel(2);
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 11));
    platform::SceneObject* marker = game.marker();
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(game.driveTo(*marker, 30));
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/LevelCompletePanel"); }, 11));
    EXPECT_TRUE(game.textShown("+500 coins"));

    ASSERT_TRUE(game.press(c.button));
    EXPECT_EQ(game.store.getInt("Coin", 0), 600) << "paid at the press";
    EXPECT_EQ(game.store.getInt("UnlockedLevel", 0), 4);
    game.press(c.button); // pressed again while it goes
    game.run(3);
    game.frames(2);
    EXPECT_EQ(game.store.getInt("Coin", 0), 600) << "paid once";
    EXPECT_EQ(game.store.getInt("UnlockedLevel", 0), 4);
    EXPECT_EQ(game.store.getInt("Level", -1), c.levelThen);
    EXPECT_EQ(game.engine.scenes().activeSceneIndex(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LevelCompleteTest,
                         ::testing::Values(LeavingTheLevel{"Next", test::GameplayDriver::kGameplay, 3},
                                           LeavingTheLevel{"Retry", test::GameplayDriver::kGameplay, 2},
                                           LeavingTheLevel{"Home", test::GameplayDriver::kMainMenu, 2}),
                         [](const auto& info) { return std::string(info.param.button); });

// Offline with no rewarded ad the skip is refused: the notice shows for 3 s
// and the introduction plays on to its hand-over.
TEST_F(Level3PlayTest, ASkipRefusedOfflineShowsTheNoticeAndTheIntroductionGoesOn) {
    game.engine.system<platform::Device>().reachability = platform::NetworkReachability::NotReachable;
    game.startLevel(2);
    game.run(1);
    ASSERT_TRUE(game.press(gameplaylabels::SkipIntro));
    game.ads->failReward();
    EXPECT_TRUE(game.textShown("Ads not available. Check your connection."));
    game.run(3.05);
    EXPECT_FALSE(game.textShown("Ads not available. Check your connection."));
    EXPECT_TRUE(game.shown("Level3/StartScene"));
    EXPECT_NE(game.button(gameplaylabels::SkipIntro), nullptr) << "it can be tried again";
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 7));
    EXPECT_NEAR(game.sinceLoad(), 10, 0.05);
}

} // namespace fw
