#include "platform/engine/Engine.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fw::platform {
namespace {

// A hitch on a tractor on a farm, and a shed beside them.
class TransformChain : public ::testing::Test {
protected:
    Engine engine;
    Scene& scene = engine.scenes().activeScene();
    SceneObject& farm = scene.createObject("farm");
    SceneObject& tractor = scene.createObject("tractor", &farm);
    SceneObject& hitch = scene.createObject("hitch", &tractor);
    SceneObject& shed = scene.createObject("shed");
};

// World transforms are kept between calls; every change anywhere up the chain
// must show in the next answer, whatever was asked before it.
TEST_F(TransformChain, AChildsWorldPlaceFollowsEveryChangeUpItsChain) {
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

// The cache recomputes only the parts of a world transform that a change can
// reach (a move leaves rotations and scales as they were): whatever was read
// in between, each answer is the one worked out from scratch down the chain,
// to the bit.
TEST_F(TransformChain, ACachedWorldTransformIsTheOneWorkedOutFromScratch) {
    SceneObject& tine = scene.createObject("tine", &hitch);
    const std::vector<SceneObject*> all = {&farm, &tractor, &hitch, &tine, &shed};
    struct World {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    std::function<World(const SceneObject&)> fromScratch = [&](const SceneObject& o) -> World {
        if (!o.parent()) {
            return {o.localPosition(), o.localRotation(), o.localScale()};
        }
        const World up = fromScratch(*o.parent());
        return {up.position + up.rotation * o.localPosition().scaled(up.scale),
                (up.rotation * o.localRotation()).normalized(), up.scale.scaled(o.localScale())};
    };
    struct Step {
        std::string what;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"the tine placed", [&] { tine.setLocalPosition({0.3f, -0.2f, 0.1f}); }},
        {"the hitch turned", [&] { hitch.setLocalEulerAngles({5, 33, 0}); }},
        {"the farm moved", [&] { farm.setPosition({10.5f, 0, -3.25f}); }},
        {"the tractor moved, then the farm turned", [&] {
             tractor.setLocalPosition({1, 0, 7});
             farm.setLocalEulerAngles({0, 71, 0});
         }},
        {"the farm scaled", [&] { farm.setLocalScale({1.5f, 1, 0.75f}); }},
        {"the tractor moved and turned in the world", [&] {
             tractor.setPosition({-4, 0.5f, 12});
             tractor.setRotation(Quat::euler({0, -17, 3}));
         }},
        {"the hitch scaled after the farm moved", [&] {
             farm.translate({0.1f, 0, 0.2f});
             hitch.setLocalScale({1.1f, 1.1f, 1.1f});
         }},
        {"the tine turned to look at the shed", [&] { tine.lookAt(shed.position()); }},
        {"the hitch taken into the shed", [&] { hitch.setParent(&shed); }},
        {"the shed turned, the tine moved", [&] {
             shed.rotate({0, 45, 0});
             tine.setPosition({2, 0, 2});
         }},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // Read some of the objects before each change, a different few each time.
        for (size_t k = 0; k < all.size(); ++k) {
            if ((k + i) % 2 == 0) {
                all[k]->position();
            }
        }
        steps[i].change();
        for (const SceneObject* o : all) {
            const World want = fromScratch(*o);
            EXPECT_EQ(o->position(), want.position) << steps[i].what << ": " << o->name();
            EXPECT_EQ(o->rotation(), want.rotation) << steps[i].what << ": " << o->name();
            EXPECT_EQ(o->lossyScale(), want.scale) << steps[i].what << ": " << o->name();
        }
    }
}

// The cached world transform of a subtree holds while only other objects move;
// a move anywhere up its chain, a new parent or a change of its own makes it new.
TEST_F(TransformChain, AWorldStampStandsStillUntilItsOwnChainMoves) {
    SceneObject& bird = scene.createObject("bird");
    auto expectNewStamp = [&](bool expected, const std::string& what, const std::function<void()>& change) {
        const uint64_t before = hitch.worldStamp();
        change();
        EXPECT_EQ(hitch.worldStamp() != before, expected) << what;
    };
    expectNewStamp(false, "a bird flies", [&] { bird.setPosition({1, 2, 3}); });
    expectNewStamp(false, "the shed turns", [&] { shed.rotate({0, 10, 0}); });
    expectNewStamp(true, "the farm moves, the tractor read alone after", [&] {
        farm.setPosition({5, 0, 0});
        tractor.position();
    });
    expectNewStamp(true, "the tractor and then the farm move", [&] {
        tractor.setLocalPosition({0, 0, 1});
        farm.setPosition({6, 0, 0});
    });
    expectNewStamp(true, "the hitch itself turns", [&] { hitch.setLocalEulerAngles({0, 30, 0}); });
    expectNewStamp(true, "the tractor goes into the shed", [&] { tractor.setParent(&shed); });
    expectNewStamp(false, "the farm moves once the tractor has left it", [&] { farm.setPosition({0, 0, 9}); });
    test::expectNear(hitch.position(), {6, 0, 1}); // kept its place through the moves it was not in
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
