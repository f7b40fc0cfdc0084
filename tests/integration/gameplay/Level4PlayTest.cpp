/*
 * Plays the watering level in one pass, from the introduction through the parking spot, the prompt
 * and the field work to the reward and the next level. Each stage depends on the one before: the
 * marker comes with the hand-over, the prompt with the arrival, and the progress slider and field
 * only with the release. Clock readings at contact, button press and completion check the delay of
 * each following stage.
 */
#include "support/GameplayDriver.h"

#include <gtest/gtest.h>

namespace fw {

// Level 4 from the load to the next level: the hand-over at 12 s, the
// arrival at the watering field's edge, the prompt 3 s later, the release
// 0.5 s after its button, sweeps until the field is watered, the panel 10 s
// after that and Next.
TEST(Level4PlayTest, WateringTheFieldFromTheHandOverToTheNextLevel) {
    test::GameplayDriver game;
    // Counts from 1, unlike the argument of startLevel: 4 here and 3 below are the same level.
    game.store.setInt("UnlockedLevel", 4);
    game.startLevel(3);
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 13));
    EXPECT_NEAR(game.sinceLoad(), 12, 0.05);
    platform::SceneObject* tank = game.find("PlayerVehicles/Tractor1/WaterTank");
    EXPECT_TRUE(tank->activeInHierarchy()) << "hitched from the start";
    EXPECT_FALSE(tank->getComponent<platform::Animator>()->enabled());
    EXPECT_EQ(game.progressSlider(), nullptr) << "no field work yet";
    EXPECT_TRUE(game.shown("UI/Introduction4"));
    EXPECT_FALSE(game.textShown("Level 4: water the field north of the cross road."))
        << "typed out from empty";
    // Covers both the typing of the line and the one second until the tank's animation starts.
    game.run(2.5);
    EXPECT_TRUE(game.textShown("Level 4: water the field north of the cross road."));
    EXPECT_TRUE(tank->getComponent<platform::Animator>()->enabled())
        << "its animation runs a second after it appears";
    platform::SceneObject* marker = game.marker();
    ASSERT_NE(marker, nullptr);

    ASSERT_TRUE(game.driveTo(*marker, 40));
    double contact = game.now();
    platform::SceneObject* tractor = game.vehicle();
    ASSERT_NE(tractor, nullptr);
    // The tolerance of a millimetre-sized 1e-3 fits a vehicle set down at a fixed spot, not one
    // that stopped wherever it was driven.
    EXPECT_NEAR(tractor->position().x, -38, 1e-3) << "placed at the field's edge";
    EXPECT_NEAR(tractor->position().z, 80, 1e-3);
    EXPECT_FALSE(game.driving());
    EXPECT_FALSE(game.shown("UI/Canvas"));
    EXPECT_EQ(game.marker(), nullptr);
    EXPECT_FALSE(game.shown("UI/Introduction4")) << "gone 4 s after it showed";
    // The zone is looked up a frame after the contact. A null result means the object is gone,
    // whereas a switched-off one would still be found.
    game.frame();
    EXPECT_EQ(game.find("Level4/WateringParking"), nullptr) << "the zone is destroyed";

    ASSERT_TRUE(game.runUntil([&] { return game.button("Start Watering") != nullptr; }, 4));
    EXPECT_NEAR(game.now() - contact, 3, 0.05);
    ASSERT_TRUE(game.press("Start Watering"));
    // Read before the game runs on, so the 0.5 s to the release counts from the press.
    double pressed = game.now();
    EXPECT_TRUE(game.shown("UI/Canvas"));
    ASSERT_TRUE(game.runUntil([&] { return game.driving(); }, 1));
    EXPECT_NEAR(game.now() - pressed, 0.5, 0.05);
    EXPECT_NEAR(tractor->eulerAngles().y, 270, 0.01) << "turned to face the field";
    platform::Slider* progress = game.progressSlider();
    ASSERT_NE(progress, nullptr);
    platform::BoxCollider* field = game.field();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(&field->object(), game.find("Level4/WateringField"));
    // The prompt may outlast the release, so it gets another second before it has to be gone.
    game.run(1);
    EXPECT_EQ(game.button("Start Watering"), nullptr) << "the prompt goes once watering starts";

    ASSERT_TRUE(game.sweep(*progress, *field, 240)) << "coverage reached " << progress->value();
    // Gives the level a frame to react to the full slider before its message and the closing
    // caption are checked.
    game.frame();
    EXPECT_TRUE(game.log().contains("Game Complete!"));
    double complete = game.now();
    EXPECT_TRUE(game.textShown("The field is watered. The crops will grow!"));
    EXPECT_TRUE(game.shown("Level4/WetSoil"));
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/LevelCompletePanel"); }, 11));
    EXPECT_NEAR(game.now() - complete, 10, 0.05);

    ASSERT_TRUE(game.press("Next"));
    // An exact total rather than a difference: no coins were stored here, so the reward is the
    // whole balance.
    EXPECT_EQ(game.store.getInt("Coin", 0), 500);
    game.run(2.6);
    // The fifth level in both counts: 4 from 0 and 5 from 1.
    EXPECT_EQ(game.store.getInt("Level", 0), 4);
    EXPECT_EQ(game.store.getInt("UnlockedLevel", 0), 5);
    EXPECT_TRUE(game.shown("Level5"));
}

} // namespace fw
