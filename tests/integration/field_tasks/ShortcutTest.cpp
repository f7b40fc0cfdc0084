#include "platform/ui/Widgets.h"
#include "support/GameplayDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace fw {

// Each level completes only through its task. Here the player, once handed
// the wheel, drives over the ground the task works (or to where it ends)
// while keeping clear of the zone that starts it: nothing is worked, nothing
// counts and no level ends. Each level's real path is played in its own test.
struct Shortcut {
    const char* name;
    int level; // as the player counts
    std::vector<platform::Vec3> route;
    const char* slider; // the task's progress, "" where the task has none
};

void PrintTo(const Shortcut& shortcut, std::ostream* out) {
    *out << shortcut.name;
}

class ShortcutTest : public ::testing::TestWithParam<Shortcut> {
protected:
    test::GameplayDriver game;

    // Drives through the points in turn; false when the vehicle is stopped
    // (a zone took it over) or a point is not reached in time.
    bool driveThrough(const std::vector<platform::Vec3>& route) {
        for (const platform::Vec3& point : route) {
            bool reached = game.runUntil(
                [&] {
                    platform::SceneObject* v = game.vehicle();
                    if (!v || !game.driving()) {
                        return true;
                    }
                    platform::Vec3 d = point - v->position();
                    if (std::hypot(d.x, d.z) < 3) {
                        return true;
                    }
                    game.steerToward(*v, point, 0.6f);
                    return false;
                },
                90);
            if (!reached || !game.driving()) {
                return false;
            }
        }
        return true;
    }
};

TEST_P(ShortcutTest, DrivingOverTheTaskWithoutStartingItCompletesNothing) {
    const Shortcut& c = GetParam();
    game.store.setInt("UnlockedLevel", c.level);
    game.startLevel(c.level - 1);
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 15));
    ASSERT_TRUE(driveThrough(c.route)) << "the route keeps clear of the task's zones";
    game.run(12); // longer than any level's wait before its panel

    EXPECT_FALSE(game.log().contains("Game Complete!"));
    EXPECT_FALSE(game.log().contains("Level Complete!"));
    EXPECT_FALSE(game.shown("UI/LevelCompletePanel"));
    EXPECT_TRUE(game.driving()) << "the player still has the wheel";
    if (*c.slider) {
        platform::SceneObject* slider = game.find(c.slider);
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->getComponent<platform::Slider>()->value(), 0.0f);
        EXPECT_FALSE(slider->activeInHierarchy());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ShortcutTest,
    ::testing::Values(
        // Through the gate and over the mud, past the parking spot.
        Shortcut{"MudFieldBeforeParking",
                 2,
                 {{60, 0, 50}, {48, 0, 60}, {48, 0, 90}, {72, 0, 90}},
                 "UI/Canvas/CoverageSlider"},
        // Over the dry field without parking at its edge for the prompt.
        Shortcut{"WateringFieldBeforeParking",
                 4,
                 {{-60, 0, 60}, {-60, 0, 95}, {-72, 0, 80}},
                 "UI/Canvas/CoverageSlider"},
        // Across the ploughed field, away from its start corner.
        Shortcut{"SowingFieldBeforeTheStartZone",
                 6,
                 {{-20, 0, -75}, {-70, 0, -75}, {-70, 0, -45}},
                 "UI/Canvas/SeedSlider"},
        Shortcut{"SproutsBeforeTheStartZone",
                 8,
                 {{-20, 0, -75}, {-70, 0, -75}, {-70, 0, -45}},
                 "UI/Canvas/SpraySlider"},
        // Through the standing wheat with the cutter not running.
        Shortcut{"WheatBeforeTheStartZone",
                 9,
                 {{30, 0, -75}, {75, 0, -75}, {75, 0, -45}, {45, 0, -60}},
                 "UI/Canvas/HarvestSlider"},
        // To the harvester at the unloading point with no trolley behind.
        Shortcut{"UnloadingWithoutATrolley", 10, {{4, 0, 0}, {4, 0, 37}, {100, 0, 37}, {102, 0, 10}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace fw
