/*
 * Checks when calls scheduled by name on a behaviour run, and what stops them. A test schedules
 * with invoke or invokeRepeating, steps the engine frame by frame, and counts the "o.ping" entries
 * that the fixture's Recorder leaves in the shared journal. Due times follow the scaled game
 * clock, so what matters is how many frames have passed and at which time scale.
 */
#include "platform/engine/Engine.h"
#include "support/Recorder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace fw::platform {
using test::kFrame;
using test::Recorder;
using Journal = std::vector<std::string>;

class DelayedCallsTest : public ::testing::Test {
protected:
    Journal journal; // outlives the engine, whose shutdown still writes to it
    // Members are built in this order, and each one from here on needs the one before it: the
    // engine comes from the world, the object from its scene, the recorder from the object.
    test::TestEngine world;
    Engine& engine = world.engine;
    SceneObject& object = engine.scenes().activeScene().createObject("o");
    Recorder& rec = object.addComponent<Recorder>(journal, "o");
    void run(double seconds) { world.run(seconds); }
    size_t pings() const { return static_cast<size_t>(std::count(journal.begin(), journal.end(), "o.ping")); }
};

TEST_F(DelayedCallsTest, FiresOnTheFrameItIsDue) {
    journal.clear();
    rec.invoke("ping", 0.5);
    run(29.0 / 60);
    EXPECT_EQ(pings(), 0u);
    engine.frame(kFrame); // scaled clock reaches exactly 0.5 s
    EXPECT_EQ(pings(), 1u);
    EXPECT_FALSE(rec.isInvoking("ping"));
}

TEST_F(DelayedCallsTest, RunWhileTheirObjectIsInactiveAndOneCancelDropsThemAll) {
    journal.clear();
    rec.invoke("ping", 0.1);
    rec.invoke("ping", 0.2);
    rec.invoke("ping", 1.0);
    object.setActive(false);
    run(0.25);
    EXPECT_EQ(pings(), 2u);
    EXPECT_TRUE(rec.isInvoking("ping"));
    rec.cancelInvoke("ping");
    EXPECT_FALSE(rec.isInvoking("ping"));
    // Takes the clock to 1.25 s, past the 1.0 s at which the third call would have run.
    run(1.0);
    EXPECT_EQ(pings(), 2u);
}

TEST_F(DelayedCallsTest, RepeatingCallsKeepTheirPeriodUntilCancelled) {
    journal.clear();
    rec.invokeRepeating("ping", 0.0, 0.5);
    run(1.6);
    EXPECT_EQ(pings(), 4u); // at 1/60 s (first pass), 0.5, 1.0, 1.5
    rec.cancelInvoke("ping");
    // Without the cancel, the calls due at 2.0 and 2.5 s would fall in this stretch.
    run(1.0);
    EXPECT_EQ(pings(), 4u);
}

TEST_F(DelayedCallsTest, StallWhileTheGameIsPaused) {
    journal.clear();
    rec.invoke("ping", 0.1);
    engine.time().setTimeScale(0.0);
    run(5.0);
    EXPECT_EQ(pings(), 0u);
    engine.time().setTimeScale(1.0);
    // The pause used up none of the delay, so the full 0.1 s is still to run.
    run(0.1);
    EXPECT_EQ(pings(), 1u);
}

TEST_F(DelayedCallsTest, FireByDueTimeThenBySchedulingOrder) {
    struct Caller : Behaviour {
        Journal* out;
        explicit Caller(Journal& j) : Behaviour("Caller"), out(&j) {
            operation("a", &Caller::a);
            operation("b", &Caller::b);
            operation("c", &Caller::c);
        }
        void a() { out->push_back("a"); }
        void b() {
            out->push_back("b");
            invoke("c", 0.0); // scheduled while firing: a later pass
        }
        void c() { out->push_back("c"); }
    };
    // Caller keeps a pointer to this local, and the engine outlives it, so no call may still be
    // pending when the test ends.
    Journal order;
    auto& caller = object.addComponent<Caller>(order);
    // The first of the three to be scheduled runs second: "a" at 0.1 s comes before it, and at 0.2
    // s "b" precedes "a" because it was scheduled earlier.
    caller.invoke("b", 0.2);
    caller.invoke("a", 0.2);
    caller.invoke("a", 0.1);
    run(0.2);
    EXPECT_EQ(order, (Journal{"a", "b", "a"}));
    engine.frame(kFrame);
    EXPECT_EQ(order, (Journal{"a", "b", "a", "c"}));
}

TEST_F(DelayedCallsTest, UnknownNamesAreLoggedAndDieWithTheirBehaviour) {
    rec.invoke("fly", 1.0);
    // The complaint is in the log as soon as invoke returns, not when the call would come due.
    EXPECT_TRUE(engine.log().entries().back().text.find("fly") != std::string::npos);
    rec.invoke("ping", 0.5);
    engine.destroy(object);
    journal.clear();
    run(1.0);
    EXPECT_EQ(pings(), 0u);
}

// A call due in the frame its behaviour is destroyed in, after the destroy
// call, does not run: the behaviour is dead from the call on, whether it goes
// alone or with its object.
TEST_F(DelayedCallsTest, ACallDueLaterInTheFrameOfADestroyCallDoesNotRun) {
    struct Destroyer : Behaviour {
        explicit Destroyer(std::function<void()> act) : Behaviour("Destroyer"), m_act(std::move(act)) {}
        void update() override {
            if (m_act) {
                // The action is emptied before it runs, so it runs once. The destroyer from the
                // first round is still in the scene during the second, and its captured references
                // are out of date by then.
                std::exchange(m_act, nullptr)();
            }
        }
        std::function<void()> m_act;
    };
    for (bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject ? "the object destroyed" : "the behaviour destroyed");
        SceneObject& target = engine.scenes().activeScene().createObject("target");
        // Labelled "o" like the fixture's recorder, so pings() counts its calls; the fixture's own
        // recorder has none scheduled here.
        Recorder& doomed = target.addComponent<Recorder>(journal, "o");
        engine.frame(kFrame);
        journal.clear();
        doomed.invoke("ping", 0.0);
        engine.scenes().activeScene().createObject("destroyer").addComponent<Destroyer>([&] {
            wholeObject ? engine.destroy(target) : engine.destroy(doomed);
        });
        engine.frame(kFrame); // update destroys, then the delayed calls come due
        EXPECT_EQ(pings(), 0u);
        EXPECT_FALSE(doomed.isInvoking("ping"));
    }
}

} // namespace fw::platform
