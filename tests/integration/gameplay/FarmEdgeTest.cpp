#include "platform/vehicle/VehicleController.h"
#include "support/GameplayDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace fw {

// The farm has edges: driving flat out toward the ground's edge ends at the
// fence along the farm's border, with the vehicle still on the farm, stopped
// and still the player's to drive.
struct Heading {
    const char* name;
    int level; // as the player counts; level 9 drives the harvester
    platform::Vec3 toward;
};
void PrintTo(const Heading& heading, std::ostream* out) {
    *out << heading.name;
}

class FarmEdgeTest : public ::testing::TestWithParam<Heading> {};

TEST_P(FarmEdgeTest, DrivingOffTheFarmEndsAtTheBorderFence) {
    const Heading& c = GetParam();
    test::GameplayDriver game;
    game.store.setInt("UnlockedLevel", c.level);
    game.startLevel(c.level - 1);
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 15));
    platform::SceneObject* vehicle = game.vehicle();
    ASSERT_NE(vehicle, nullptr);
    game.runUntil(
        [&] {
            game.steerToward(*vehicle, c.toward, 1);
            return false;
        },
        90);
    constexpr float kFence = 148;
    EXPECT_LT(std::fabs(vehicle->position().x), kFence);
    EXPECT_LT(std::fabs(vehicle->position().z), kFence);
    EXPECT_GT(std::fabs(vehicle->position().x) + std::fabs(vehicle->position().z), 140) << "at the fence";
    EXPECT_EQ(vehicle->getComponent<platform::VehicleController>()->speed(), 0.0f);
    EXPECT_TRUE(game.driving());
}

INSTANTIATE_TEST_SUITE_P(Borders, FarmEdgeTest,
                         ::testing::Values(Heading{"TractorNorth", 1, {0, 0, 400}},
                                           Heading{"TractorWest", 1, {-400, 0, -20}},
                                           Heading{"TractorSouth", 1, {0, 0, -400}},
                                           Heading{"HarvesterEast", 9, {400, 0, -20}},
                                           Heading{"HarvesterNorth", 9, {0, 0, 400}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace fw
