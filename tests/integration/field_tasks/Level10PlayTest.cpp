#include "LevelPlay.h"

#include "levels/Timer.h"
#include "platform/vehicle/VehicleController.h"

namespace fw {

// Level 10: both trolleys hitched in the yard, the drive to the harvester at
// the unloading point, the unloading scene and, after the last level, Next
// back to the main menu.
class Level10PlayTest : public test::LevelPlay {
protected:
    float cameraDistance() {
        return game.find("GameplayCamera")->getComponent<platform::VehicleCamera>()->distance;
    }

    // Drives into the trolley zone under the first marker on screen and checks the hitch.
    void hitch(const std::string& trolley) {
        platform::SceneObject* marker = game.marker();
        ASSERT_NE(marker, nullptr);
        ASSERT_TRUE(game.driveTo(*marker, 40));
        double contact = game.now();
        EXPECT_FALSE(game.driving());
        EXPECT_TRUE(game.shown("PlayerVehicles/Tractor1/" + trolley));
        platform::Vec3 hitched = game.find("Level10/TrolleyHitch")->position();
        EXPECT_NEAR(game.vehicle()->position().x, hitched.x, 1e-3);
        EXPECT_NEAR(game.vehicle()->position().z, hitched.z, 1e-3);
        EXPECT_EQ(cameraDistance(), 16);
        ASSERT_TRUE(game.runUntil([&] { return game.driving(); }, 1));
        EXPECT_NEAR(game.now() - contact, 0.5, 0.05);
    }
};

TEST_F(Level10PlayTest, HaulingTheWheatFromTheHandOverToTheMainMenu) {
    playIntroduction(10, "The harvester's tank is full.", 7.5);
    EXPECT_EQ(cameraDistance(), 7);
    EXPECT_TRUE(game.shown("Level10/PickTrolly1") && game.shown("Level10/PickTrolly2"));
    EXPECT_FALSE(game.shown("Level10/UnloadingMarker"));

    hitch("Trolley1");
    EXPECT_EQ(game.find("Level10/PickTrolly1"), nullptr) << "the first trolley's zone is gone";
    EXPECT_TRUE(game.shown("Level10/HarvesterAtUnloading"));
    EXPECT_TRUE(game.shown("Level10/UnloadingMarker"));
    hitch("Trolley2");
    EXPECT_EQ(game.find("Level10/PickTrolly2"), nullptr);
    EXPECT_FALSE(game.shown("PlayerVehicles/Tractor1/Trolley1/WheatLoad"));

    platform::SceneObject* unloading = game.marker();
    ASSERT_NE(unloading, nullptr);
    EXPECT_EQ(unloading, game.find("Level10/UnloadingMarker"));
    ASSERT_TRUE(game.driveTo(*unloading, 60));
    double contact = game.now();
    EXPECT_FALSE(game.driving());
    EXPECT_FALSE(game.shown("UI/Canvas/MobileControl"));
    EXPECT_TRUE(game.shown("Level10/EndScene"));
    EXPECT_TRUE(game.textShown("The wheat is on its way to market!"));
    EXPECT_EQ(viewedFrom(), game.find("Level10/EndScene"));
    EXPECT_TRUE(game.find("Level10/HarvesterAtUnloading")->getComponent<platform::Animator>()->enabled());
    ASSERT_TRUE(game.runUntil([&] { return game.shown("PlayerVehicles/Tractor1/Trolley1/WheatLoad"); }, 3));
    EXPECT_NEAR(game.now() - contact, 2, 0.05);
    EXPECT_TRUE(game.shown("PlayerVehicles/Tractor1/Trolley2/WheatLoad"));
    EXPECT_TRUE(game.shown("Level10/WheatSpout"));

    expectPanel(contact, 8);
    pressNext();
    EXPECT_EQ(game.engine.scenes().activeSceneIndex(), test::GameplayDriver::kMainMenu);
    EXPECT_EQ(game.store.getInt("Level", -1), 0);
    EXPECT_EQ(game.store.getInt("UnlockedLevel", 0), 11);
    EXPECT_TRUE(game.log().contains("Done!"));
}

// As the captions say, one trolley is enough: the unloading fills the one
// behind the tractor and the level ends as with both. The market's countdown
// runs on the HUD, the waiting trolleys' drawbars bob, the belt runs at the
// unloading and the end scene tells its lines one after another.
TEST_F(Level10PlayTest, OneTrolleyIsEnoughAndOnlyItIsLoaded) {
    playIntroduction(10, "The harvester's tank is full.", 7.5);
    EXPECT_FALSE(game.textShown("Hitch both and load the wheat at the harvester."));
    auto* countdown = game.find("UI/Canvas/Timer")->getComponent<Timer>();
    EXPECT_TRUE(game.shown("UI/Canvas/Timer"));
    EXPECT_NEAR(countdown->GetTimeRemaining(), 180, 0.05) << "from the hand-over";
    EXPECT_TRUE(
        game.find("Level10/PickTrolly2/TrolleyOnGround")->getComponent<platform::Animator>()->enabled());
    game.run(10);
    EXPECT_NEAR(countdown->GetTimeRemaining(), 170, 0.05);
    EXPECT_TRUE(game.textShown("02:50") || game.textShown("02:49"));
    hitch("Trolley1");
    auto& belt =
        game.find("Level10/HarvesterAtUnloading/GrainBelt")->getComponent<platform::Renderer>()->material;
    float beltFrom = belt.mainTextureOffset.y;
    platform::SceneObject* unloading = game.find("Level10/UnloadingMarker");
    ASSERT_TRUE(unloading && unloading->activeInHierarchy());
    ASSERT_TRUE(game.driveTo(*unloading, 60));
    double contact = game.now();
    EXPECT_TRUE(game.textShown("The harvester tips its tank."));
    ASSERT_TRUE(game.runUntil([&] { return game.shown("PlayerVehicles/Tractor1/Trolley1/WheatLoad"); }, 3));
    EXPECT_FALSE(game.shown("PlayerVehicles/Tractor1/Trolley2"));
    EXPECT_FALSE(game.shown("PlayerVehicles/Tractor1/Trolley2/WheatLoad"));
    game.run(1);
    EXPECT_FALSE(game.textShown("The harvester tips its tank."));
    EXPECT_TRUE(game.textShown("Grain runs down the belt into the trolley."));
    EXPECT_GT(belt.mainTextureOffset.y - beltFrom, 1);
    expectPanel(contact, 8);
}

} // namespace fw
