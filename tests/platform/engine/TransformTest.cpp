#include "platform/engine/Engine.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fw::platform {
namespace {

// World transforms are kept between calls; every change anywhere up the chain
// must show in the next answer, whatever was asked before it.
TEST(Transform, AChildsWorldPlaceFollowsEveryChangeUpItsChain) {
    Engine engine;
    Scene& scene = engine.scenes().activeScene();
    SceneObject& farm = scene.createObject("farm");
    SceneObject& tractor = scene.createObject("tractor", &farm);
    SceneObject& hitch = scene.createObject("hitch", &tractor);
    SceneObject& shed = scene.createObject("shed");
    shed.setPosition({100, 0, 0});
    hitch.setLocalPosition({0, 0, -2});

    struct Step {
        std::string what;
        std::function<void()> change;
        Vec3 hitchAt;
        Vec3 hitchForward;
    };
    std::vector<Step> steps = {
        {"nothing moved", [] {}, {0, 0, -2}, {0, 0, 1}},
        {"the farm moves",
         [&] {
             farm.setPosition({10, 0, 0});
         },
         {10, 0, -2},
         {0, 0, 1}},
        {"the tractor moves",
         [&] {
             tractor.setLocalPosition({0, 0, 5});
         },
         {10, 0, 3},
         {0, 0, 1}},
        {"the farm turns right",
         [&] {
             farm.setLocalEulerAngles({0, 90, 0});
         },
         {13, 0, 0},
         {1, 0, 0}},
        {"the tractor turns back",
         [&] {
             tractor.rotate({0, -90, 0});
         },
         {15, 0, -2},
         {0, 0, 1}},
        {"the farm doubles in size",
         [&] {
             farm.setLocalScale({2, 2, 2});
         },
         {20, 0, -4},
         {0, 0, 1}},
        {"the tractor drives into the shed",
         [&] { tractor.setParent(&shed, false); },
         {102, 0, 5},
         {-1, 0, 0}},
        {"the hitch is placed in the world",
         [&] {
             hitch.setPosition({50, 0, 50});
         },
         {50, 0, 50},
         {-1, 0, 0}},
        {"the shed turns",
         [&] {
             shed.setRotation(Quat::euler({0, 180, 0}));
         },
         {150, 0, -50},
         {1, 0, 0}},
        {"the hitch comes off, keeping its place",
         [&] { hitch.setParent(nullptr); },
         {150, 0, -50},
         {1, 0, 0}},
    };
    for (const Step& step : steps) {
        hitch.position(); // asked before each change, so a stale answer would show
        step.change();
        SCOPED_TRACE(step.what);
        test::expectNear(hitch.position(), step.hitchAt);
        test::expectNear(hitch.forward(), step.hitchForward);
    }
}

TEST(Transform, ACopyStandsWhereItsOriginalStandsAndMovesOnItsOwn) {
    Engine engine;
    Scene& scene = engine.scenes().activeScene();
    SceneObject& yard = scene.createObject("yard");
    yard.setPosition({0, 0, 20});
    SceneObject& bale = scene.createObject("bale");
    bale.setPosition({3, 1, 4});
    bale.setLocalScale({2, 1, 1});
    EXPECT_EQ(bale.lossyScale(), (Vec3{2, 1, 1}));
    SceneObject& copy = scene.instantiate(bale, &yard);
    test::expectNear(copy.position(), {3, 1, 24}); // copied under the yard
    EXPECT_EQ(copy.lossyScale(), (Vec3{2, 1, 1}));
    copy.setLocalPosition({});
    test::expectNear(copy.position(), {0, 0, 20}); // moved
    test::expectNear(bale.position(), {3, 1, 4});  // the original stays
}

} // namespace
} // namespace fw::platform
