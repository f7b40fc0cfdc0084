/*
 * Loads the gameplay scene through a simulated player and checks what the level set-up, weather,
 * pause panel, farm traffic, HUD and vehicles show or do. Where a test depends on a saved setting,
 * it writes it to the store before startLevel, so that the set-up finds it. It then steps frames
 * or seconds and looks objects up by path. Tests that touch the vehicle wait for UI/Canvas first,
 * since its appearance marks the hand-over to the player. Level numbers are zero-based in calls
 * and one-based in object names, so startLevel(3) goes with "Level4".
 */
#include "platform/render/Render.h"
#include "platform/render/RenderSettings.h"
#include "platform/vehicle/MobileInput.h"
#include "scenes/gameplay/WheelGauge.h"
#include "support/ExpectNear.h"
#include "support/GameplayDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace fw {

// GoogleTest builds a new fixture for each test, so no store or scene carries over between tests.
// A loop inside one test keeps the same driver and store across its startLevel calls.
class GameplaySceneTest : public ::testing::Test {
protected:
    test::GameplayDriver game;
};

struct LevelStart {
    // Zero-based, as startLevel takes it.
    int level;
    platform::Vec3 at;
    // Degrees about the vertical axis; a negative value is a turn the other way.
    float heading;
    float cameraDistance;
};

// GameplaySceneTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface rather than TestWithParam, which would bring in a second Test base.
class LevelStartTest : public GameplaySceneTest, public ::testing::WithParamInterface<LevelStart> {};

// What the level setup shows on the first frame: only the stored level's root
// and skip control, the vehicles at the level's start, the camera distance of
// the level, and the train everywhere but in the first level.
TEST_P(LevelStartTest, OnlyTheStoredLevelIsSetUp) {
    const LevelStart& c = GetParam();
    game.startLevel(c.level);
    for (int i = 0; i < 10; ++i) {
        std::string n = std::to_string(i + 1);
        // activeSelf reads the object's own flag, so a wrong level left on is caught even under an
        // inactive parent.
        EXPECT_EQ(game.find("Level" + n)->activeSelf(), i == c.level) << n;
        EXPECT_EQ(game.find("UI/Skip" + n)->activeSelf(), i == c.level) << n;
    }
    platform::SceneObject* tractor = game.find("PlayerVehicles/Tractor1");
    EXPECT_TRUE(tractor->activeSelf());
    // The tractor's own flag is on while an ancestor is still off. The hand-over therefore needs
    // to switch on the ancestor, not the tractor.
    EXPECT_FALSE(tractor->activeInHierarchy()) << "it waits for the hand-over";
    test::expectNear(tractor->position(), c.at, test::kCoarse);
    // Euler angles read back from 0 to 360, so the heading of -90 in the fourth case is expected
    // as 270.
    EXPECT_NEAR(tractor->eulerAngles().y, c.heading < 0 ? c.heading + 360 : c.heading, 1e-3);
    EXPECT_EQ(game.find("GameplayCamera")->getComponent<platform::VehicleCamera>()->distance,
              c.cameraDistance);
    EXPECT_EQ(game.find("Farm/Train")->activeSelf(), c.level != 0);
    EXPECT_EQ(game.find("UI/Canvas/LevelText")->getComponent<platform::Text>()->text,
              std::to_string(c.level + 1));
    // Exactly one call for each banner: a set-up that ran twice would fail here.
    EXPECT_EQ(game.ads->count("banner 0"), 1u);
    EXPECT_EQ(game.ads->count("banner 1"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStartTest,
                         ::testing::Values(LevelStart{0, {0, 0, -20}, 0, 7},
                                           LevelStart{1, {60, 0, 30}, 0, 7.5f},
                                           LevelStart{2, {0, 0, -20}, 0, 7},
                                           LevelStart{3, {-5, 0, 40}, -90, 9}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level + 1); });

TEST_F(GameplaySceneTest, AStoredLevelOutOfRangePlaysTheFirstLevel) {
    // The ten levels have indices 0 to 9, so 42 names none of them.
    game.startLevel(42);
    EXPECT_TRUE(game.shown("Level1"));
    // Showing Level1 is not enough; its introduction must also run through to the hand-over, which
    // comes 10 s after the load.
    EXPECT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 11));
}

TEST_F(GameplaySceneTest, TheStoredWeatherSetsTheLookOfTheFarm) {
    game.store.setString("Weather", "Rain");
    game.startLevel(1);
    game.frame();
    EXPECT_FALSE(game.shown("Farm/DayLight"));
    EXPECT_TRUE(game.shown("Farm/RainLight"));
    EXPECT_TRUE(game.shown("Farm/RainEffect"));
    EXPECT_TRUE(game.find("Farm/RainEffect")->getComponent<platform::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(game.engine.system<platform::RenderSettings>().fog);
    EXPECT_EQ(game.engine.system<platform::RenderSettings>().skybox.name, "RainSky");
}

// In the dark weathers every vehicle has its headlights on; by day and in the rain, off.
TEST_F(GameplaySceneTest, TheVehiclesHeadlightsShineInTheDarkWeathersOnly) {
    // The first element spells out std::pair because the list's element type is deduced from it;
    // the bare braces after it could not supply one.
    for (const auto& [weather, lit] :
         {std::pair{"Night", true}, {"Thunder", true}, {"Day", false}, {"Rain", false}}) {
        SCOPED_TRACE(weather);
        game.store.setString("Weather", weather);
        game.startLevel(1);
        game.frame();
        for (const char* vehicle : {"Tractor1", "Tractor2", "Tractor3", "Harvester"}) {
            platform::SceneObject* lights = game.find("PlayerVehicles/" + std::string(vehicle) + "/HeadLights");
            ASSERT_NE(lights, nullptr) << vehicle;
            // Asks for the lights' own flag, so the vehicles that are not in play are checked as
            // well.
            EXPECT_EQ(lights->activeSelf(), lit) << vehicle;
            EXPECT_NE(lights->getComponent<platform::Light>(), nullptr);
        }
    }
}

// The pause panel stops the level's clock, offers the steering methods and
// resumes where the level stood.
TEST_F(GameplaySceneTest, PausingHoldsTheLevelAndOffersTheSteeringMethods) {
    game.startLevel(0);
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 11));
    game.frame(); // the HUD's first frame
    // Reads the mark's own flag, which works while the panel around it is hidden, as in the first
    // check below.
    auto marked = [&](const std::string& option) {
        return game.find("UI/PausePanel/" + option + "Button/Selected")->activeSelf();
    };
    EXPECT_TRUE(marked("Steering Wheel")) << "the default method";
    ASSERT_TRUE(game.press("Pause"));
    EXPECT_TRUE(game.shown("UI/PausePanel"));
    EXPECT_EQ(game.ads->count("banner 2"), 1u) << "a banner while paused";
    EXPECT_EQ(game.engine.time().timeScale(), 0);
    ASSERT_TRUE(game.press("Tilt"));
    // The button's label and the saved name differ: "Tilt" is stored as "Gyro".
    EXPECT_EQ(game.store.getString("Control", ""), "Gyro");
    // The choice has to reach the live input system at once, while the clock is stopped, and not
    // just the store.
    EXPECT_EQ(game.engine.system<platform::MobileInput>().mode(), platform::MobileInputMode::Gyro);
    EXPECT_TRUE(marked("Tilt"));
    EXPECT_FALSE(marked("Steering Wheel"));
    game.run(5);
    ASSERT_TRUE(game.press("Resume"));
    EXPECT_FALSE(game.shown("UI/PausePanel"));
    EXPECT_EQ(game.ads->count("hide 2"), 1u);
    EXPECT_EQ(game.engine.time().timeScale(), 1);
    ASSERT_TRUE(game.press("Steering"));
    EXPECT_EQ(game.store.getString("Control", ""), "TouchScreen")
        << "the HUD toggle cycles from the method it read when the level started";
}

} // namespace fw

namespace fw {

TEST_F(GameplaySceneTest, TheFarmLivesOnByItselfAndPausesWithTheGame) {
    game.startLevel(1);
    platform::SceneObject* neighbour = game.find("Farm/AmbientLife/NeighbourTractor");
    platform::SceneObject* train = game.find("Farm/Train");
    // Positions are copied before the run. The checks below measure the straight distance from
    // these points, not the length of the path, so a route that came back to its start would not
    // pass.
    platform::Vec3 neighbourFrom = neighbour->position();
    platform::Vec3 trainFrom = train->position();
    game.run(30);
    EXPECT_FALSE(game.shown("Farm/AmbientLife/Car"));
    EXPECT_TRUE(game.shown("Farm/AmbientLife/ParkedCar")) << "the car's route ends by the house";
    EXPECT_GT((neighbour->position() - neighbourFrom).length(), 10);
    EXPECT_GT((train->position() - trainFrom).length(), 100);

    // Stops the clock directly, without the pause panel, so the test shows that the traffic
    // follows the time scale itself.
    game.engine.time().setTimeScale(0);
    platform::Vec3 held = neighbour->position();
    game.run(5);
    // Compared with exactly zero: even a tiny drift while paused is a failure.
    EXPECT_EQ((neighbour->position() - held).length(), 0);
}

} // namespace fw

namespace fw {

// The introduction's line types out and goes; the level's task stays on the
// HUD, and only the played level's.
TEST_F(GameplaySceneTest, TheTaskStaysReadableOnTheHudAfterTheIntroductionGoes) {
    // A first, a middle and the last level, played one after another on the same driver, so an
    // objective left over from the level before would show up too.
    for (int level : {0, 3, 9}) {
        game.startLevel(level);
        std::string n = std::to_string(level + 1);
        ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 13));
        game.run(6);
        EXPECT_FALSE(game.shown("UI/Introduction" + n)) << n;
        EXPECT_TRUE(game.shown("UI/Canvas/Objective" + n)) << n;
        const std::string& task = game.find("UI/Canvas/Objective" + n)->getComponent<platform::Text>()->text;
        EXPECT_FALSE(task.empty());
        // The object being active does not prove that the player can read it, so the text itself
        // must be found on the screen.
        EXPECT_TRUE(game.textShown(task));
        for (int other = 1; other <= 10; ++other) {
            if (other != level + 1) {
                EXPECT_FALSE(game.shown("UI/Canvas/Objective" + std::to_string(other))) << n << " " << other;
            }
        }
    }
}

} // namespace fw

namespace fw {

// The HUD's steering wheel turns with the front wheels and says how far.
TEST_F(GameplaySceneTest, TheHudWheelShowsTheFrontWheelsAngle) {
    game.startLevel(0);
    ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 11));
    platform::SceneObject* wheel = game.find("UI/Canvas/MobileControl/SteeringWheel");
    auto& drive = *game.vehicle()->getComponent<platform::VehicleController>();
    EXPECT_TRUE(game.textShown("Wheel: centre"));
    drive.throttleInput = 0.3f;
    drive.steerInput = 1;
    // The angle runs from 0 to 1 at full lock. About 0.5 after 0.2 s means roughly 2.5 per second,
    // so the further 0.5 s reaches the lock and another 0.5 s is enough to come back to the
    // centre.
    game.run(0.2);
    float angle = drive.steerAngle();
    EXPECT_NEAR(angle, 0.5f, 0.1f) << "halfway, at the steering speed";
    EXPECT_TRUE(game.textShown(WheelGauge::describe(angle)));
    // A right turn lowers z, which reads back from 0 to 360. With the lock at 450 degrees, an
    // angle of 0.5 is 225 degrees of turn and z is 135. The formula holds while the turn stays
    // below 360, thus below an angle of 0.8.
    EXPECT_NEAR(wheel->localEulerAngles().z, 360 - angle * WheelGauge::kLockDegrees, 0.5);
    game.run(0.5);
    EXPECT_TRUE(game.textShown("Wheel: 450 deg right"));
    drive.steerInput = 0;
    game.run(0.5);
    EXPECT_TRUE(game.textShown("Wheel: centre"));

    // While the front wheels keep their angle the gauge still follows what
    // else changes: the steering method, a hand on its words or its turn.
    game.engine.system<platform::MobileInput>().setMode(platform::MobileInputMode::Gyro);
    game.frame();
    EXPECT_TRUE(game.textShown("Tilt: level"));
    platform::SceneObject* words = game.find("UI/Canvas/MobileControl/SteeringWheel/Angle");
    ASSERT_TRUE(words);
    const platform::Quat centred = wheel->localRotation();
    // Turn and words are both overwritten while angle and method stay the same. A gauge that
    // redrew on a change of those two alone would leave the wrong values standing.
    wheel->setLocalEulerAngles({0, 0, 90});
    words->getComponent<platform::Text>()->text = "Wheel: 450 deg right";
    game.frame();
    EXPECT_EQ(wheel->localRotation(), centred);
    EXPECT_TRUE(game.textShown("Tilt: level"));
    EXPECT_FALSE(game.textShown("Wheel: 450 deg right"));
}

// The wheel's line speaks of the steering method in use.
TEST_F(GameplaySceneTest, TheHudsSteeringLineNamesTheMethodInUse) {
    using platform::MobileInputMode;
    // The line expected with the wheels straight and at full right lock.
    struct Case {
        MobileInputMode mode;
        const char* straight;
        const char* fullRight;
    };
    for (auto [mode, straight, fullRight] :
         {Case{MobileInputMode::TouchScreen, "Steering: straight", "Steering: 100% right"},
          Case{MobileInputMode::Gyro, "Tilt: level", "Tilt: 30 deg right"},
          Case{MobileInputMode::SteeringWheel, "Wheel: centre", "Wheel: 450 deg right"}}) {
        SCOPED_TRACE(straight);
        // Saved under the mode's own name before the load, so the method in use comes from the
        // store and not from a call to setMode.
        game.store.setString("Control", std::string(platform::mobileInputModeName(mode)));
        game.startLevel(0);
        ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 11));
        game.frame();
        EXPECT_TRUE(game.textShown(straight));
        auto& drive = *game.vehicle()->getComponent<platform::VehicleController>();
        drive.throttleInput = 0.3f;
        drive.steerInput = 1;
        game.run(0.7);
        EXPECT_TRUE(game.textShown(fullRight));
    }
    // Full tilt is 30 degrees, so half of it is 15, and the minus sign means left.
    EXPECT_EQ(WheelGauge::describe(-0.5f, MobileInputMode::Gyro), "Tilt: 15 deg left");
}

} // namespace fw

namespace fw {

// What a vehicle pulls sets how fast it goes: the garage tractor on its own
// at its listed top speed, with a tool that works the soil at working speed,
// with the seeder a little faster; the harvester slow and heavy.
TEST_F(GameplaySceneTest, WhatAVehiclePullsSetsItsTopSpeed) {
    // Both indices are zero-based; topSpeed is in the units of maxSpeed and speed().
    struct Case {
        int level;
        int tractor;
        float topSpeed;
    };
    // On level index 0 nothing is towed and the tractor decides: 8.3 for the first, 12.5 for the
    // third. With the soil tools the first and second tractor both get 4.0, so there the load sets
    // the limit.
    for (const Case& c : {Case{0, 0, 8.3f}, Case{0, 2, 12.5f}, Case{1, 0, 4.0f}, Case{3, 1, 4.0f},
                          Case{5, 0, 5.0f}, Case{8, 0, 5.5f}}) {
        // Marks the second and third garage tractors as bought, so that the cases with tractor
        // index 1 and 2 can choose them.
        game.store.setInt("Truck1", 1);
        game.store.setInt("Truck2", 1);
        game.startLevel(c.level, c.tractor);
        ASSERT_TRUE(game.runUntil([&] { return game.shown("UI/Canvas"); }, 13));
        auto& drive = *game.vehicle()->getComponent<platform::VehicleController>();
        EXPECT_FLOAT_EQ(drive.maxSpeed, c.topSpeed)
            << "level " << c.level + 1 << " tractor " << c.tractor + 1;
        drive.throttleInput = 1;
        game.run(8);
        // The limit alone proves little; after 8 s of full throttle the vehicle must have reached
        // it and must not run past it.
        EXPECT_NEAR(drive.speed(), c.topSpeed, 1e-3) << "level " << c.level + 1;
    }
}

} // namespace fw
