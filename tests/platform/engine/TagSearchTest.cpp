/*
 * Checks that a search by tag never returns an outdated answer. One scene is changed step by step
 * through tags, activity, parents, destruction and scene loading, and the same search is repeated
 * after the changes, so each step relies on the state the earlier ones left.
 */
#include "platform/engine/Engine.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace fw::platform {
namespace {

using test::kFrame;

// A search by tag is answered again only while nothing it depends on changed;
// every change below must show in the next answer.
TEST(TagSearch, SeesEveryChangeOfWhatItCouldFind) {
    test::TestEngine world;
    Engine& engine = world.engine;
    Scene& scene = engine.scenes().activeScene();
    EXPECT_EQ(engine.findWithTag("Mud"), nullptr);

    SceneObject& field = scene.createObject("field");
    // Asked while nothing matches, so a remembered miss would show once the tag is set.
    EXPECT_EQ(engine.findWithTag("Mud"), nullptr);
    field.setTag("Mud");
    engine.frame(kFrame);
    EXPECT_EQ(engine.findWithTag("Mud"), &field);

    field.setActive(false);
    EXPECT_EQ(engine.findWithTag("Mud"), nullptr);
    SceneObject& holder = scene.createObject("holder");
    SceneObject& other = scene.createObject("other", &holder);
    other.setTag("Mud");
    EXPECT_EQ(engine.findWithTag("Mud"), &other);
    // Only the parent is switched off; the tagged child must drop out with it.
    holder.setActive(false);
    EXPECT_EQ(engine.findWithTag("Mud"), nullptr);
    holder.setActive(true);
    field.setActive(true);
    EXPECT_EQ(engine.findWithTag("Mud"), &field); // creation order decides

    field.setTag("Untagged");
    EXPECT_EQ(engine.findWithTag("Mud"), &other);
    engine.destroy(other);
    EXPECT_EQ(engine.findWithTag("Mud"), nullptr);

    engine.scenes().dontDestroyOnLoad(holder);
    SceneObject& kept = scene.createObject("kept");
    kept.setTag("Kept");
    engine.scenes().dontDestroyOnLoad(kept);
    EXPECT_EQ(engine.findWithTag("Kept"), &kept);
    engine.scenes().registerScene(1, "Next", [](Scene&) {});
    engine.scenes().loadScene(1);
    engine.frame(kFrame);
    EXPECT_EQ(engine.findWithTag("Kept"), &kept);
    // The older field is also "Untagged" and would be found first had it survived the load.
    EXPECT_EQ(engine.findWithTag("Untagged"), &holder);
}

} // namespace
} // namespace fw::platform
