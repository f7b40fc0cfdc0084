/*
 * Checks that a spawner moves existing objects to the first spawn record matching the stored
 * level. SetUp wires it on an inactive object, each test adds its records, and start() stores the
 * level before it activates the object and runs one frame. Where no usable record is found, the
 * objects keep their places and a message is logged.
 */
#include "core/Spawner.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

namespace fw {
using test::kFrame;

class SpawnerTest : public test::EngineTest {
protected:
    platform::Scene& scene = engine.scenes().activeScene();
    platform::SceneObject& tractor = scene.createObject("Tractor");
    platform::SceneObject& trolley = scene.createObject("Trolley");
    Spawner* spawner = nullptr;

    void SetUp() override {
        tractor.setPosition({1, 0, 1});
        trolley.setPosition({2, 0, 2});
        platform::SceneObject& root = scene.createObject("Spawner");
        root.setActive(false);
        spawner = &root.addComponent<Spawner>();
        // The null entry sits between two real ones, so the trolley is placed only if the gap is
        // skipped rather than ending the loop.
        spawner->objectToSpawn = {&tractor, nullptr, &trolley};
    }
    platform::SceneObject* point(const char* name, platform::Vec3 at, float heading) {
        platform::SceneObject& p = scene.createObject(name);
        p.setPosition(at);
        p.setEulerAngles({0, heading, 0});
        return &p;
    }
    void start(int level) {
        store.setInt("Level", level);
        spawner->object().setActive(true);
        engine.frame(kFrame);
    }
};

TEST_F(SpawnerTest, TheFirstRecordOfTheStoredLevelPlacesEveryObject) {
    // Two records share level 3. Both objects must land at (30, 1, 5) from the first, not at (99,
    // 0, 99).
    spawner->spawnPoints = {{2, point("Two", {10, 0, 0}, 0)},
                            {3, point("Three", {30, 1, 5}, 90)},
                            {3, point("ThreeAgain", {99, 0, 99}, 180)}};
    start(3);
    for (platform::SceneObject* o : {&tractor, &trolley}) {
        EXPECT_EQ(o->position(), (platform::Vec3{30, 1, 5}));
        EXPECT_NEAR(o->eulerAngles().y, 90.0f, 1e-3f);
    }
    EXPECT_TRUE(engine.log().entries().empty());
}

TEST_F(SpawnerTest, NoMatchingRecordWarnsAndMovesNothing) {
    spawner->spawnPoints = {{2, point("Two", {10, 0, 0}, 0)}};
    start(4);
    EXPECT_EQ(tractor.position(), (platform::Vec3{1, 0, 1}));
    EXPECT_EQ(trolley.position(), (platform::Vec3{2, 0, 2}));
    EXPECT_TRUE(engine.log().contains("No matching spawn point found for level: 4"));
}

TEST_F(SpawnerTest, ARecordWithoutATransformIsReportedAndMovesNothing) {
    // The first record for level 0 decides even though it has no transform. The valid second one
    // is not a fallback, so the tractor must not reach (10, 0, 0).
    spawner->spawnPoints = {{0, nullptr}, {0, point("Zero", {10, 0, 0}, 0)}};
    start(0);
    EXPECT_EQ(tractor.position(), (platform::Vec3{1, 0, 1}));
    EXPECT_TRUE(engine.log().contains("Spawn point for level 0 has no transform; nothing moved"));
}

} // namespace fw
