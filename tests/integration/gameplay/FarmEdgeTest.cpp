#include "platform/physics/Collider.h"
#include "platform/vehicle/VehicleController.h"
#include "support/GameplayDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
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
                                           Heading{"TractorWest", 4, {-400, 0, 40}},
                                           Heading{"TractorSouth", 1, {10, 0, -400}},
                                           Heading{"HarvesterEast", 9, {400, 0, -20}},
                                           Heading{"HarvesterNorth", 9, {0, 0, 400}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The farm is solid where it looks solid: driving flat out at a building, a
// tree or the haystack stops the tractor (here with the seeder of level 6
// hitched) at it, not inside it, and it backs away again.
class SolidFarmTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SolidFarmTest, DrivingIntoItStopsAtItAndTheTractorBacksAway) {
    test::GameplayDriver game;
    game.startLevel(5);
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 15));
    platform::SceneObject* vehicle = game.vehicle();
    ASSERT_NE(vehicle, nullptr);
    platform::SceneObject* obstacle = game.find(GetParam());
    ASSERT_NE(obstacle, nullptr);
    const platform::Bounds solid = obstacle->getComponent<platform::BoxCollider>()->worldBounds();
    auto gap = [&] {
        const platform::Vec3 at = vehicle->position();
        const float dx = std::max({solid.min.x - at.x, 0.0f, at.x - solid.max.x});
        const float dz = std::max({solid.min.z - at.z, 0.0f, at.z - solid.max.z});
        return std::sqrt(dx * dx + dz * dz);
    };
    // Lined up on it from afar, then straight on at full throttle.
    auto& controller = *vehicle->getComponent<platform::VehicleController>();
    game.runUntil(
        [&] {
            game.steerToward(*vehicle, solid.center(), 1);
            const platform::Vec3 to = solid.center() - vehicle->position();
            const platform::Vec3 nose = vehicle->forward();
            const bool facing = (to.x * nose.x + to.z * nose.z) > 0.999f * std::hypot(to.x, to.z);
            return gap() < 12 && facing;
        },
        40);
    EXPECT_LT(gap(), 12) << vehicle->position().x << " " << vehicle->position().z;
    controller.steerInput = 0;
    game.run(6);
    EXPECT_FALSE(solid.containsXZ(vehicle->position())) << vehicle->position().x << " " << vehicle->position().z;
    EXPECT_LT(gap(), 3.0f) << "driven up to it, at " << vehicle->position().x << " " << vehicle->position().z;
    EXPECT_EQ(controller.speed(), 0.0f);

    const float before = gap();
    controller.throttleInput = -1;
    controller.steerInput = 0;
    game.run(2);
    EXPECT_GT(gap(), before + 2) << "backed away";
}

INSTANTIATE_TEST_SUITE_P(Farm, SolidFarmTest,
                         ::testing::Values("Farm/Barn", "Farm/Shed", "Farm/House", "Farm/Haystack", "Farm/Oak1"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(name.rfind('/') + 1);
                         });

} // namespace fw
