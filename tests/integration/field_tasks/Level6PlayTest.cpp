/*
 * Plays a level that is won by covering a field, as one run in which each stage needs the one
 * before it. Reaching the marker stops the tractor and begins a timed start sequence, pressing
 * Start gives the wheel back, and sweeping the field raises the slider until the level completes.
 * Two clock readings, at the contact and at completion, anchor most of the timing checks.
 */
#include "LevelPlay.h"

namespace fw {

// Level 6: the sowing zone by the west field, the start bar, the release onto
// the field, sweeps until the seed check fires at 800 contacts, and the end
// scene followed by the panel 8 s later.
class Level6PlayTest : public test::LevelPlay {};

TEST_F(Level6PlayTest, SowingTheWestFieldFromTheHandOverToTheNextLevel) {
    playIntroduction(6, "The west field is ploughed and waiting.", 9);
    EXPECT_TRUE(game.shown("PlayerVehicles/Tractor1/Seeder")) << "the level setup hitched the seeder";
    platform::SceneObject* marker = game.marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker, game.find("Farm/waterwaypoint6/SowingMarker"));

    ASSERT_TRUE(game.driveTo(*marker, 40));
    double contact = game.now();
    EXPECT_FALSE(game.driving());
    EXPECT_FALSE(game.shown("UI/Canvas"));
    // The waits follow one another, so each limit counts from where the last wait ended, while the
    // checks measure from the contact: the zone goes at 1 s, the tractor is placed at 2 s and the
    // button comes at 4 s.
    ASSERT_TRUE(game.runUntil([&] { return !game.shown("Level6/SowingStart"); }, 2));
    EXPECT_NEAR(game.now() - contact, 1, 0.05) << "the zone goes a second after the contact";
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/SowingStartBar1"); }, 2));
    EXPECT_NEAR(game.now() - contact, 2, 0.05);
    platform::SceneObject* tractor = game.vehicle();
    ASSERT_NE(tractor, nullptr);
    platform::Vec3 start = game.find("Farm/SowingFieldStart")->position();
    EXPECT_NEAR(tractor->position().x, start.x, 1e-3);
    EXPECT_NEAR(tractor->position().z, start.z, 1e-3);
    EXPECT_FALSE(game.shown("UI/SowingStartBar2")) << "only the driven tractor's start shows";
    ASSERT_TRUE(game.runUntil([&] { return game.button("Start") != nullptr; }, 3));
    EXPECT_NEAR(game.now() - contact, 4, 0.05) << "the bar comes 2 s into the start sequence";

    ASSERT_TRUE(game.press("Start"));
    double pressed = game.now();
    EXPECT_TRUE(game.shown("UI/Canvas"));
    EXPECT_TRUE(game.shown("Level6/SowingField/Seedslvl6"));
    ASSERT_TRUE(game.runUntil([&] { return game.driving(); }, 1));
    EXPECT_NEAR(game.now() - pressed, 0.5, 0.05);
    // The sweep below steers by this slider and this collider, so their identity is checked first;
    // progress on another task's slider would prove nothing here.
    platform::Slider* progress = game.progressSlider();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress, game.find("UI/Canvas/SeedSlider")->getComponent<platform::Slider>());
    platform::BoxCollider* field = game.field();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(&field->object(), game.find("Level6/SowingField"));
    game.run(3);
    EXPECT_FALSE(game.shown("UI/SowingStartBar1")) << "the bar goes with its start sequence";

    ASSERT_TRUE(game.sweep(*progress, *field, 300)) << "sown " << progress->value();
    EXPECT_TRUE(game.log().contains("Level Complete!"));
    // Read as soon as the sweep returns, because the panel's 8 s are measured from here.
    double complete = game.now();
    EXPECT_GE(progress->value(), 800);
    EXPECT_EQ(game.vehicle(), nullptr) << "the tractor leaves the screen";
    EXPECT_FALSE(game.shown("UI/Canvas/MobileControl"));
    EXPECT_TRUE(game.textShown("The field is sown!"));
    EXPECT_EQ(viewedFrom(), game.find("Level6/EndScene"));
    EXPECT_FALSE(game.shown("Level6/SeedSacks")) << "the sacks are used up";
    int sown = 0;
    for (platform::SceneObject* spot : game.find("Level6/SowingField/Seedslvl6")->children()) {
        // A spot counts as sown when its first child is active. The bound is half of the 800
        // contacts, so the check does not demand a separate spot for each contact.
        sown += spot->child(0)->activeSelf() ? 1 : 0;
    }
    EXPECT_GE(sown, 400) << "the sown spots show their plants";

    expectPanel(complete, 8);
    EXPECT_FALSE(game.shown("Level6/EndScene"));
    pressNext();
    expectNextLevel(7);
}

} // namespace fw
