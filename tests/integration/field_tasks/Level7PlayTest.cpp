#include "LevelPlay.h"

namespace fw {

// Level 7: the drive to the neighbour's sprayer, the hitching shot and the
// level-complete panel 6 s after the contact.
class Level7PlayTest : public test::LevelPlay {};

TEST_F(Level7PlayTest, FetchingTheSprayerWithTheThirdTractorToTheNextLevel) {
    game.store.setInt("Truck2", 1); // the third garage tractor, bought
    playIntroduction(7, "The sunflowers are up, and so are the weeds.", 11, 2);
    platform::SceneObject* marker = game.marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker, game.find("Farm/waterwaypoint7/SprayerMarker"));

    ASSERT_TRUE(game.driveTo(*marker, 40));
    double contact = game.now();
    EXPECT_FALSE(game.driving());
    EXPECT_FALSE(game.shown("Level7/SprayerPickUp"));
    EXPECT_TRUE(game.shown("PlayerVehicles/Tractor3/Sprayer"));
    EXPECT_EQ(viewedFrom(), game.find("Level7/Level7Camera"));
    EXPECT_TRUE(game.textShown("Sprayer hitched. Well done!"));

    expectPanel(contact, 6);
    pressNext();
    expectNextLevel(8);
}

} // namespace fw
