#include "app/view/SceneQueries.h"

#include "app/view/KeptReadings.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace fw::view {
namespace {

// The HUD points to what is left of a field once three quarters of its spots
// are worked. A worked spot is untagged and nothing else about the scenes
// changes, so the count of spots left, kept between frames, must follow the
// tags alone.
TEST(SceneQueries, WhatIsLeftToWorkFollowsTheSpotsUntaggedOneByOne) {
    platform::Engine engine;
    platform::Scene& scene = engine.scenes().activeScene();
    platform::SceneObject& field = scene.createObject("Seeds");
    std::vector<platform::SceneObject*> spots;
    for (int i = 0; i < 4; ++i) {
        platform::SceneObject& spot = scene.createObject("Spot", &field);
        spot.setTag("SunFlowerSeed");
        spot.setPosition({static_cast<float>(10 * i), 0, 0});
        spots.push_back(&spot);
    }
    const platform::Vec3 from{-5, 0, 0};
    KeptReadings kept; // one front end's, kept from read to read
    EXPECT_FALSE(nearestUnworked(engine, kept, from)) << "all four left";
    spots[0]->setTag("Untagged");
    spots[1]->setTag("Untagged");
    EXPECT_FALSE(nearestUnworked(engine, kept, from)) << "two of four left";
    spots[2]->setTag("Untagged");
    std::optional<platform::Vec3> left = nearestUnworked(engine, kept, from);
    ASSERT_TRUE(left) << "one of four left";
    EXPECT_EQ(left->x, 30);
    spots[3]->setTag("Untagged");
    EXPECT_FALSE(nearestUnworked(engine, kept, from)) << "none left";
}

} // namespace
} // namespace fw::view
