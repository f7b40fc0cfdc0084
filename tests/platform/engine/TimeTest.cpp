/*
 * Checks the engine clocks, the physics step count, repeatable runs, and the rotation and
 * interpolation maths. The time tests feed fixed frame lengths to an engine and compare whole
 * microseconds, step counts or log text exactly. The transform and maths tests need no frames and
 * compare floats within small tolerances.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace fw::platform {

namespace {

using test::kFrame;

struct StepCounter : Behaviour {
    int steps = 0;
    StepCounter() : Behaviour("StepCounter") {}
    void fixedUpdate() override { ++steps; }
};

// Writes a line each time it is called, with the clocks, so two runs can be compared.
struct Chatter : Behaviour {
    // Ties the name "talk" to the method; the repeating call in start() finds it by that same
    // name.
    Chatter() : Behaviour("Chatter") { operation("talk", &Chatter::talk); }
    void start() override { invokeRepeating("talk", 0.05, 0.3); }
    void update() override {
        // Frame 7 sets the scale to 1, frame 14 to 0.5, frame 21 to 1 again, so the scaled and
        // real clocks drift apart.
        if (time().frameCount() % 7 == 0) {
            time().setTimeScale(time().frameCount() % 14 == 0 ? 0.5 : 1.0);
        }
    }
    void talk() {
        log().message("t=" + std::to_string(time().scaledUs()) +
                      " real=" + std::to_string(time().unscaledUs()));
    }
};
} // namespace

TEST(Time, ClocksCountWholeMicrosecondsAndCapALongFrame) {
    test::TestEngine world;
    Engine& engine = world.engine;
    engine.frame(kFrame);
    EXPECT_EQ(engine.time().scaledUs(), 16667);
    engine.frame(2.0);
    // A two-second frame is capped for the frame delta, while the unscaled clock still counts all
    // 2000000 µs.
    EXPECT_EQ(engine.time().deltaUs(), Time::kMaxDeltaUs);
    EXPECT_EQ(engine.time().unscaledUs(), 16667 + 2000000);
    engine.time().setTimeScale(0.0);
    engine.frame(kFrame);
    EXPECT_EQ(engine.time().deltaUs(), 0);
    engine.time().setTimeScale(-3.0);
    EXPECT_EQ(engine.time().timeScale(), 0.0);
}

TEST(Time, PhysicsStepsFollowTheScaledClock) {
    test::TestEngine world;
    Engine& engine = world.engine;
    auto& counter = engine.scenes().activeScene().createObject("o").addComponent<StepCounter>();
    engine.frame(kFrame); // start
    // The frame that starts the behaviour may already take a step, so counting begins after it.
    counter.steps = 0;
    for (int i = 0; i < 60; ++i) {
        engine.frame(kFrame);
    }
    // 60 frames of 16667 µs make 1000020 µs, which holds 50 steps of 0.02 s.
    EXPECT_EQ(counter.steps, 50);
    engine.time().setTimeScale(0.0);
    engine.frame(1.0);
    EXPECT_EQ(counter.steps, 50);
}

TEST(Time, TwoRunsWithTheSameInputsWriteTheSameLog) {
    auto run = [] {
        test::TestEngine world;
        Engine& engine = world.engine;
        engine.scenes().activeScene().createObject("o").addComponent<Chatter>();
        for (int i = 0; i < 600; ++i) {
            engine.frame(kFrame);
        }
        std::string all;
        for (auto& e : engine.log().entries()) {
            all += std::to_string(e.frame) + " " + e.text + "\n";
        }
        return all;
    };
    std::string first = run();
    // Without this, two runs that logged nothing would also count as equal.
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, run());
}

TEST(Transform, EulerAnglesLookAtAndLocalSpace) {
    Engine engine;
    Scene& scene = engine.scenes().activeScene();
    SceneObject& parent = scene.createObject("parent");
    parent.setPosition({10, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    SceneObject& child = scene.createObject("child", &parent);
    child.setLocalPosition({0, 0, 2});

    // Heading 90 turns forward (+Z) to the right (+X).
    Vec3 world = child.position();
    // The child lies 2 along the parent's forward, which now points to +X, so it stands at 10 + 2
    // = 12.
    EXPECT_NEAR(world.x, 12, 1e-4);
    EXPECT_NEAR(world.z, 0, 1e-4);
    Vec3 back = parent.inverseTransformPoint(world);
    EXPECT_NEAR(back.z, 2, 1e-4);

    Vec3 e = Quat::euler({30, 200, 10}).eulerAngles();
    // A heading of 200 must come back as 200, not as the equal turn of -160.
    EXPECT_NEAR(e.x, 30, 1e-2);
    EXPECT_NEAR(e.y, 200, 1e-2);
    EXPECT_NEAR(e.z, 10, 1e-2);

    child.lookAt({12, 0, 10});
    EXPECT_NEAR(child.forward().z, 1, 1e-4);
    child.rotate({0, 90, 0});
    EXPECT_NEAR(child.forward().x, 1, 1e-4);
}

TEST(Math, InterpolationEnds) {
    Quat a = Quat::euler({0, 0, 0});
    Quat b = Quat::euler({0, 90, 0});
    EXPECT_NEAR(angle(slerp(a, b, 0.5f), a), 45, 1e-3);
    EXPECT_NEAR(angle(lerp(a, b, 1.0f), b), 0, 1e-3);
    Vec3 p = catmullRom({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.5f);
    EXPECT_NEAR(p.x, 1.5f, 1e-5);
    // A zero direction has no heading, and the answer must be no rotation at all.
    EXPECT_EQ(Quat::lookRotation({0, 0, 0}), Quat::identity());
}

} // namespace fw::platform
