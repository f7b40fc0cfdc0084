/*
 * Checks that a train's sound source is on while a tractor overlaps the box around the train and
 * off once it has left. The vehicles are moving bodies, so a test runs frames until physics has
 * carried them to the wanted spot.
 */
#include "farming/Train.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Render.h"
#include "support/EngineTest.h"
#include "support/LevelsLogSearch.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

namespace fw {
using test::kFrame;

class TrainTest : public test::EngineTest {
protected:
    TrainTest() : EngineTest(test::Physics::With) {}

    platform::Scene& scene = engine.scenes().activeScene();
    platform::SceneObject& train = scene.createObject("Train");

    void SetUp() override {
        train.setPosition({0, 0, 20});
        // The box spans z 17 to 23. A vehicle's box reaches 1 m either way, so the two overlap
        // while its centre is between z 16 and 24.
        train.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{6, 4, 6}, true);
    }
    // A vehicle driving north at 10 m/s from `z`.
    void drive(const char* tag, float z) {
        platform::SceneObject& v = scene.createObject(tag);
        v.setTag(tag);
        v.setPosition({0, 0, z});
        v.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{2, 2, 2}, false);
        v.addComponent<platform::Rigidbody>().velocity = {0, 0, 10};
    }
};

TEST_F(TrainTest, TheTrainIsHeardOnlyWhileTheTractorIsNear) {
    auto& sound = train.addComponent<platform::AudioSource>();
    sound.setEnabled(false);
    train.addComponent<Train>();
    drive("Harvester", 5); // inside from 1.1 s to 1.9 s
    drive("Tractor", 0);   // inside from 1.6 s to 2.4 s
    // The checks at 1.5, 1.7, 2.2 and 2.5 s find inside the harvester alone, both, the tractor
    // alone, then neither.
    frames(90);
    EXPECT_FALSE(sound.enabled()) << "a harvester is not the player's tractor";
    frames(12);
    EXPECT_TRUE(sound.enabled());
    frames(30);
    EXPECT_TRUE(sound.enabled()) << "the harvester leaving changes nothing";
    frames(18);
    EXPECT_FALSE(sound.enabled());
}

TEST_F(TrainTest, ATrainWithoutASoundSourceSaysSo) {
    train.addComponent<Train>();
    drive("Tractor", 0);
    frames(150);
    // One warning fits the tractor's entry at 1.6 s, the other its exit at 2.4 s.
    EXPECT_EQ(test::warningsContaining(engine.log(), "has no sound source"), 2u);
}

} // namespace fw
