/*
 * Checks tag lookups while tags, activity, lifetime and scene of a few objects change. The steps
 * build on each other in one world, so each expectation depends on the tags and states left by the
 * lines before it. No frame is run, so every change must show in the lookups at once.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace fw::platform {

// Lookups by tag answer in the order objects joined their scene, the
// surviving scene first, whatever order the tags were given in.
TEST(FindByTagTest, TheFirstActiveCarrierInObjectOrderWhateverTheOrderOfTagging) {
    test::TestEngine world;
    Engine& engine = world.engine;
    Scene& scene = engine.scenes().activeScene();
    SceneObject& a = scene.createObject("A");
    SceneObject& b = scene.createObject("B");
    SceneObject& c = scene.createObject("C");
    c.setTag("Mud");
    b.setTag("Mud");
    EXPECT_EQ(engine.findWithTag("Mud"), &b);
    a.setTag("Mud");
    EXPECT_EQ(engine.findWithTag("Mud"), &a);
    // Leaving the tag and taking it again must neither list the object twice nor move it behind b
    // and c.
    a.setTag("Field");
    a.setTag("Mud");
    EXPECT_EQ(engine.findAllWithTag("Mud"), (std::vector<SceneObject*>{&a, &b, &c})) << "no object twice";

    a.setTag("Field");
    b.setActive(false);
    EXPECT_EQ(engine.findWithTag("Mud"), &c) << "a former tag and an inactive carrier do not count";
    EXPECT_EQ(engine.findWithTag("Field"), &a);
    EXPECT_EQ(engine.findWithTag("Untagged"), nullptr);
    // Until now each object had been given a tag or made inactive; a new object carries "Untagged"
    // from creation.
    SceneObject& d = scene.createObject("D");
    EXPECT_EQ(engine.findWithTag("Untagged"), &d);
    engine.destroy(c);
    // Here a is tagged "Field", b is inactive and c has just been destroyed, so no carrier is
    // left.
    EXPECT_EQ(engine.findWithTag("Mud"), nullptr);

    SceneObject& e = scene.createObject("E");
    e.setTag("Mud");
    engine.scenes().dontDestroyOnLoad(e);
    b.setActive(true);
    EXPECT_EQ(engine.findWithTag("Mud"), &e) << "the surviving scene comes first";
    EXPECT_EQ(engine.findAllWithTag("Mud"), (std::vector<SceneObject*>{&e, &b}));
}

} // namespace fw::platform
