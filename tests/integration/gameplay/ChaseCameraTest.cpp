#include "app/view/WorldModel.h"
#include "platform/vehicle/VehicleController.h"
#include "support/GameplayDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace fw {

// The chase camera sees the tractor over whatever it tows: the line from the
// camera to the point it looks at on the tractor passes above every hitched
// tool and trolley, however tall (the water tank, a trolley at the distance
// the hitching sets).
struct Towing {
    const char* name;
    int level;           // as the player counts
    const char* hitched; // shown by the test as the hitching would, "" when the level hitches it
    float distance;      // the hitching's camera distance, 0 to keep the level's
};
void PrintTo(const Towing& t, std::ostream* out) {
    *out << t.name;
}

class ChaseCameraTest : public ::testing::TestWithParam<Towing> {};

// Whether a point lies inside an object's box (its local unit cube).
bool inside(const platform::SceneObject& box, platform::Vec3 p) {
    platform::Vec3 local = box.inverseTransformPoint(p);
    return std::fabs(local.x) <= 0.5f && std::fabs(local.y) <= 0.5f && std::fabs(local.z) <= 0.5f;
}

TEST_P(ChaseCameraTest, TheTractorIsSeenOverWhatItTows) {
    const Towing& c = GetParam();
    test::GameplayDriver game;
    game.startLevel(c.level - 1);
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 15));
    platform::SceneObject* tractor = game.vehicle();
    ASSERT_NE(tractor, nullptr);
    auto* camera = game.find("GameplayCamera")->getComponent<platform::VehicleCamera>();
    ASSERT_NE(camera, nullptr);
    if (*c.hitched) {
        game.find(std::string("PlayerVehicles/Tractor1/") + c.hitched)->setActive(true);
    }
    if (c.distance > 0) {
        camera->distance = c.distance;
    }
    game.frames(2);

    // The camera's own place, and the view both faces draw from.
    const view::ViewPose drawn = view::readWorld(game.engine).pose;
    EXPECT_TRUE(drawn.following);
    const platform::Vec3 look = tractor->position() + platform::Vec3{0, platform::VehicleCamera::kLookHeight, 0};
    for (const platform::Vec3& eye : {camera->object().position(), drawn.eye}) {
        int tools = 0;
        for (platform::SceneObject* tool : tractor->children()) {
            if (!tool->activeSelf() || tool->name().rfind("Wheel", 0) == 0) {
                continue;
            }
            ++tools;
            for (int i = 0; i <= 100; ++i) {
                const platform::Vec3 p = eye + (look - eye) * (static_cast<float>(i) / 100);
                ASSERT_FALSE(inside(*tool, p)) << tool->name() << " hides the tractor";
            }
        }
        EXPECT_GE(tools, 1) << "something is towed";
        EXPECT_GT(eye.y, look.y) << "the camera looks down on the tractor";
    }
    EXPECT_NEAR(drawn.target.y, look.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Loads, ChaseCameraTest,
                         ::testing::Values(Towing{"Cultivator", 2, "", 0}, Towing{"WaterTank", 4, "", 0},
                                           Towing{"Seeder", 6, "", 0}, Towing{"Sprayer", 8, "", 0},
                                           Towing{"Trolleys", 10, "Trolley1", 16}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace fw
