/*
 * Checks how a coroutine started on a behaviour runs, waits and ends. The behaviours push a word
 * into a shared journal between their waits, a test moves the engine on by a fixed number of
 * frames, and the journal then shows which waits have ended and in what order. Waits count scaled
 * time, real time or frames, and stopping a sequence or deactivating its object ends it where it
 * is suspended. The behaviours hold the journal by pointer, so it has to outlive the engine that
 * owns them.
 */
#include "platform/engine/Engine.h"
#include "support/Recorder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace fw::platform {
using test::kFrame;
using Journal = std::vector<std::string>;

namespace {
// Writes each step of its sequences with the clocks at that moment.
struct Stepper : Behaviour {
    Journal* out;
    explicit Stepper(Journal& j) : Behaviour("Stepper"), out(&j) {}

    // The real wait begins only once the scaled one has ended, so the two half seconds follow each
    // other and do not overlap.
    Sequence scaledThenReal() {
        out->push_back("begin");
        co_await seconds(0.5);
        out->push_back("scaled");
        co_await realSeconds(0.5);
        out->push_back("real");
    }
    Sequence realOnly() {
        co_await realSeconds(1.0);
        out->push_back("real done");
    }
    Sequence frames() {
        out->push_back("f0");
        co_await nextFrame();
        out->push_back("f1");
        co_await endOfFrame();
        out->push_back("end of f1");
        co_await nextFrame();
        out->push_back("f2");
    }
    // The object goes inactive while this very sequence is running, not while it is parked at a
    // wait; the word after the wait must still not appear.
    Sequence stopsItself() {
        out->push_back("before");
        object().setActive(false);
        co_await nextFrame();
        out->push_back("never");
    }
};

// The destructor leaves a mark in the journal, which shows when the locals of a suspended sequence
// are destroyed.
struct Guard {
    Journal* out;
    ~Guard() { out->push_back("cleaned up"); }
};

struct Guarded : Behaviour {
    Journal* out;
    explicit Guarded(Journal& j) : Behaviour("Guarded"), out(&j) {}
    Sequence run() {
        Guard g{out};
        co_await seconds(10);
        out->push_back("never");
    }
};
} // namespace

class SequenceTest : public ::testing::Test {
protected:
    Journal journal; // outlives the engine, whose shutdown still writes to it
    test::TestEngine world;
    // Members are initialised in the order they are declared, so each reference here must come
    // after the one it is taken from.
    Engine& engine = world.engine;
    SceneObject& object = engine.scenes().activeScene().createObject("o");
    Stepper& stepper = object.addComponent<Stepper>(journal);
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.frame(kFrame);
        }
    }
};

TEST_F(SequenceTest, FirstStepRunsInsideTheStartingCall) {
    stepper.startSequence(stepper.scaledThenReal());
    EXPECT_EQ(journal, (Journal{"begin"}));
    // At 16667 µs a frame, 30 frames make 500010 µs, just past the half second.
    frames(30);
    EXPECT_EQ(journal, (Journal{"begin", "scaled"}));
    frames(30);
    EXPECT_EQ(journal, (Journal{"begin", "scaled", "real"}));
}

TEST_F(SequenceTest, ScaledWaitsStallAtTimeScaleZeroWhileRealWaitsGoOn) {
    stepper.startSequence(stepper.scaledThenReal());
    stepper.startSequence(stepper.realOnly());
    // Set before the first frame, so no scaled time has passed for either sequence.
    engine.time().setTimeScale(0.0);
    frames(120);
    EXPECT_EQ(journal, (Journal{"begin", "real done"}));
    engine.time().setTimeScale(1.0);
    // The scaled wait still needs its full half second, and the real wait after it starts only
    // now, so "real" cannot be there yet.
    frames(30);
    EXPECT_EQ(journal.back(), "scaled");
}

TEST_F(SequenceTest, FrameAndEndOfFrameWaits) {
    stepper.startSequence(stepper.frames());
    EXPECT_EQ(journal, (Journal{"f0"}));
    // One frame both resumes the next-frame wait and reaches its own end, so two words arrive
    // together.
    frames(1);
    EXPECT_EQ(journal, (Journal{"f0", "f1", "end of f1"}));
    frames(1);
    EXPECT_EQ(journal.back(), "f2");
}

TEST_F(SequenceTest, DeactivationEndsSequencesForGood) {
    auto handle = stepper.startSequence(stepper.scaledThenReal());
    object.setActive(false);
    EXPECT_FALSE(stepper.isRunning(handle));
    object.setActive(true);
    // 120 frames are longer than both waits together; a sequence that was only paused would have
    // written more by now.
    frames(120);
    EXPECT_EQ(journal, (Journal{"begin"}));
}

TEST_F(SequenceTest, ASequenceThatDeactivatesItsObjectEndsAtOnce) {
    stepper.startSequence(stepper.stopsItself());
    // With the object active again, nothing but the sequence having ended keeps the last word out.
    object.setActive(true);
    frames(3);
    EXPECT_EQ(journal, (Journal{"before"}));
    EXPECT_EQ(engine.sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, StopByHandleOrByNameAndStartingWhileInactiveIsAnError) {
    auto a = stepper.startSequence("a", stepper.realOnly());
    stepper.startSequence("b", stepper.realOnly());
    stepper.startSequence("b", stepper.realOnly());
    stepper.stopSequence(a);
    // Two sequences share the name "b", and one call must stop both. The 90 frames after it
    // outlast their one-second wait.
    stepper.stopSequence("b");
    frames(90);
    EXPECT_TRUE(journal.empty());

    object.setActive(false);
    auto none = stepper.startSequence(stepper.realOnly());
    EXPECT_FALSE(none.valid());
    EXPECT_EQ(engine.log().entries().back().level, LogLevel::Error);
}

TEST_F(SequenceTest, StoppingASequenceRunsTheDestructorsOfItsLocals) {
    auto& guarded = object.addComponent<Guarded>(journal);
    guarded.startSequence(guarded.run());
    frames(2);
    object.setActive(false);
    // Checked before the fixture is torn down, so the mark comes from the deactivation and not
    // from engine shutdown.
    EXPECT_EQ(journal, (Journal{"cleaned up"}));
}

TEST_F(SequenceTest, AStaleHandleIsHarmless) {
    auto first = stepper.startSequence(stepper.frames());
    frames(3);
    EXPECT_FALSE(stepper.isRunning(first));
    auto second = stepper.startSequence(stepper.realOnly());
    // Both handles name the same slot, so the slot number alone cannot tell the finished sequence
    // from the new one; stopping by the old handle must leave the new one running.
    EXPECT_EQ(first.slot, second.slot) << "the slot is reused";
    stepper.stopSequence(first);
    EXPECT_TRUE(stepper.isRunning(second));
}

} // namespace fw::platform

namespace fw::platform {
namespace {
// Starts a sequence from a physics step, as a trigger contact would.
struct StartsInPhysics : Behaviour {
    std::vector<int64_t>* frames;
    // Physics steps keep coming, and without this flag each would start another sequence and add
    // more frame numbers.
    bool started = false;
    explicit StartsInPhysics(std::vector<int64_t>& f) : Behaviour("StartsInPhysics"), frames(&f) {}
    void fixedUpdate() override {
        if (!started) {
            started = true;
            startSequence(run());
        }
    }
    Sequence run() {
        frames->push_back(time().frameCount());
        co_await nextFrame();
        frames->push_back(time().frameCount());
        // A wait of zero seconds still gives up control, and the test expects it to end one frame
        // later.
        co_await seconds(0);
        frames->push_back(time().frameCount());
    }
};
} // namespace

TEST(SequenceFrames, AWaitBegunDuringAPhysicsStepEndsInALaterFrame) {
    // Declared before the engine so that it is destroyed after it; the behaviour keeps a pointer
    // to it.
    std::vector<int64_t> frames;
    test::TestEngine world;
    Engine& engine = world.engine;
    engine.scenes().activeScene().createObject("o").addComponent<StartsInPhysics>(frames);
    for (int i = 0; i < 6; ++i) {
        engine.frame(0.02);
    }
    ASSERT_EQ(frames.size(), 3u);
    // A sequence begun in frame 1 must record 1, 2, 3: neither wait may end in the frame it began
    // in.
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[1] + 1);
}

} // namespace fw::platform
