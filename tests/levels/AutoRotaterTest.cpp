/*
 * Turns a wheel built by the fixture and checks two things: that rotation follows the object's own
 * axes and the game clock, and that a flag together with the stored level number replaces the set
 * speed by one that winds down in steps. The wheel is configured while hidden and starts on
 * activation.
 */
#include "levels/AutoRotater.h"
#include "common/StoredKeys.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/PresentationScene.h"

namespace fw {

class AutoRotaterTest : public test::PresentationScene {
protected:
    platform::SceneObject* wheel = nullptr;
    AutoRotater* rotater = nullptr;
    void build() {
        wheel = &hidden("Wheel");
        rotater = &wheel->addComponent<AutoRotater>();
    }
};

TEST_F(AutoRotaterTest, TurnsAboutItsOwnAxesByItsSpeedsPerSecondAndStandsStillWhilePaused) {
    build();
    wheel->setLocalEulerAngles({90, 0, 0}); // pitched down: its own z axis points at the ground
    rotater->zspeed = 45.0f;
    wheel->setActive(true);
    // 2 s at 45 degrees per second is a quarter turn. About its own z axis that leaves forward
    // pointing down and swings right round to world z; a turn about the world's z axis would move
    // forward instead.
    run(2.0, 0.25);
    test::expectNear(wheel->localRotation() * platform::Vec3::forward(), platform::Vec3{0, -1, 0});
    test::expectNear(wheel->localRotation() * platform::Vec3::right(), platform::Vec3{0, 0, 1}, 1e-3f);
    engine.time().setTimeScale(0.0);
    platform::Quat before = wheel->localRotation();
    run(1.0, 0.25);
    EXPECT_EQ(wheel->localRotation(), before);
}

TEST_F(AutoRotaterTest, TheFlaggedSpinWindsDownOnlyWhenLevelNoIsOne) {
    struct Case {
        bool krnahai;
        int levelNo;
        std::vector<float> speeds; // at 0, 11, 13 and 15 s
    };
    for (const Case& c : {Case{true, 1, {1500, 800, 400, 0}}, Case{true, 2, {30, 30, 30, 30}},
                          Case{false, 1, {30, 30, 30, 30}}}) {
        SCOPED_TRACE(testing::Message() << c.krnahai << " " << c.levelNo);
        write(engine.prefs(), keys::LevelNo, c.levelNo);
        build();
        rotater->yspeed = 30.0f;
        rotater->krnahai = c.krnahai;
        wheel->setActive(true);
        std::vector<float> speeds;
        // The waits add up to 0.25, 11, 13 and 15 s, each inside one speed step.
        for (double wait : {0.25, 10.75, 2.0, 2.0}) {
            run(wait, 0.25);
            speeds.push_back(rotater->yspeed);
        }
        EXPECT_EQ(speeds, c.speeds);
    }
}

} // namespace fw
