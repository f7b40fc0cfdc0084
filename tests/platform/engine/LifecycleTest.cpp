/*
 * Pins down when behaviours hear their hooks, and in which order, as objects are activated,
 * disabled, copied and destroyed. Recorders write a line such as "parent.awake" into a shared
 * journal; a test changes the scene, runs frames where needed and compares the journal with the
 * expected order. Activation, disabling and onDisable take effect within the call, while start,
 * the per-frame hooks and onDestroy wait for a frame. Tests clear the journal between steps so
 * that a comparison covers just the latest change.
 */
#include "platform/engine/Engine.h"
#include "support/Recorder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace fw::platform {
using test::kFrame;
using test::Recorder;
using Journal = std::vector<std::string>;

// The engine reference points into world, so world has to be declared before it. The journal
// stands before both because members are destroyed in reverse order.
class Lifecycle : public ::testing::Test {
protected:
    Journal journal; // outlives the engine, whose shutdown still writes to it
    test::TestEngine world;
    Engine& engine = world.engine;
    Scene& scene() { return engine.scenes().activeScene(); }
    // Sets the active state before a component is added, so a recorder put on an inactive object
    // has not woken yet when the test goes on.
    SceneObject& make(const char* name, SceneObject* parent = nullptr, bool active = true) {
        SceneObject& o = scene().createObject(name, parent);
        o.setActive(active);
        return o;
    }
    // Uses the object's name as the label in front of the recorded hooks.
    Recorder& record(SceneObject& o) { return o.addComponent<Recorder>(journal, o.name()); }
};

TEST_F(Lifecycle, ActivationRunsParentsFirstAndDeactivationChildrenFirst) {
    SceneObject& parent = make("parent", nullptr, false);
    SceneObject& child = make("child", &parent);
    record(parent);
    record(child);
    EXPECT_TRUE(journal.empty()) << "nothing wakes under an inactive parent";
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.setActive(true);
    EXPECT_EQ(journal, (Journal{"parent.awake", "parent.onEnable", "child.awake", "child.onEnable"}));

    journal.clear();
    parent.setActive(false);
    EXPECT_EQ(journal, (Journal{"child.onDisable", "parent.onDisable"}));

    journal.clear();
    parent.setActive(true);
    EXPECT_EQ(journal, (Journal{"parent.onEnable", "child.onEnable"})) << "awake comes once";
}

TEST_F(Lifecycle, ActivatingAChildUnderAnInactiveParentRunsNothing) {
    SceneObject& parent = make("parent", nullptr, false);
    SceneObject& child = make("child", &parent, false);
    record(child);
    child.setActive(true);
    EXPECT_TRUE(journal.empty());
    parent.setActive(true);
    EXPECT_EQ(journal, (Journal{"child.awake", "child.onEnable"}));
}

TEST_F(Lifecycle, StartAndFirstUpdateComeInTheFrameAfterActivation) {
    SceneObject& o = make("o", nullptr, false);
    Recorder& r = record(o);
    r.recordUpdates = true;
    engine.frame(kFrame);
    o.setActive(true);
    EXPECT_EQ(journal, (Journal{"o.awake", "o.onEnable"}));
    engine.frame(kFrame); // 1/60 s: no physics step yet
    EXPECT_EQ(journal, (Journal{"o.awake", "o.onEnable", "o.start", "o.update", "o.lateUpdate"}));
    journal.clear();
    // The first frame that finds o already started. The physics step comes before the updates, so
    // fixedUpdate leads the list.
    engine.frame(kFrame);
    EXPECT_EQ(journal, (Journal{"o.fixedUpdate", "o.update", "o.lateUpdate"}));
}

// Per-frame hooks run in the order behaviours became live, whether new or
// re-enabled; one not started yet keeps its place, also when the lists close
// up their holes during a physics step it sits out.
TEST_F(Lifecycle, PerFrameHooksRunInTheOrderBehavioursBecameLive) {
    // Keeps the fixedUpdate, update and lateUpdate lines and drops the rest, such as start and
    // onEnable. Both spellings are needed because ends_with is case-sensitive. It also empties the
    // journal, so one call covers one frame.
    auto perFrame = [&] {
        Journal hooks;
        for (const auto& line : journal) {
            if (line.ends_with("update") || line.ends_with("Update")) {
                hooks.push_back(line);
            }
        }
        journal.clear();
        return hooks;
    };
    // The fillers come ahead of a and b in the hook lists, so switching all forty off later leaves
    // a long run of holes in front of them.
    std::vector<SceneObject*> fillers;
    for (int i = 0; i < 40; ++i) {
        fillers.push_back(&make("filler"));
        record(*fillers.back());
    }
    SceneObject& a = make("a");
    SceneObject& b = make("b");
    record(a).recordUpdates = true;
    record(b).recordUpdates = true;
    engine.frameMicros(test::kStepFrameUs);
    SceneObject& c = make("c");
    record(c).recordUpdates = true;
    // Going off and on again costs a its old place: it now counts as live after c, which makes the
    // order b, c, a.
    a.setActive(false);
    a.setActive(true);
    for (SceneObject* filler : fillers) {
        filler->setActive(false);
    }
    journal.clear();

    // c is missing from the physics step because its start comes later in this frame. a was
    // started before it was switched off, so it steps right away, and c still updates ahead of it.
    engine.frameMicros(test::kStepFrameUs);
    EXPECT_EQ(perFrame(), (Journal{"b.fixedUpdate", "a.fixedUpdate", "b.update", "c.update", "a.update",
                                   "b.lateUpdate", "c.lateUpdate", "a.lateUpdate"}));
    engine.frameMicros(test::kStepFrameUs);
    EXPECT_EQ(perFrame(), (Journal{"b.fixedUpdate", "c.fixedUpdate", "a.fixedUpdate", "b.update", "c.update",
                                   "a.update", "b.lateUpdate", "c.lateUpdate", "a.lateUpdate"}));
}

TEST_F(Lifecycle, DisabledBehavioursGetNoHooksAtAll) {
    SceneObject& o = make("o", nullptr, false);
    Recorder& r = record(o);
    r.recordUpdates = true;
    // Disabled before it ever woke: activating the object alone must not bring awake, which needs
    // an active object and an enabled behaviour together.
    r.setEnabled(false);
    o.setActive(true);
    world.frames(5);
    o.setActive(false);
    EXPECT_TRUE(journal.empty());
    o.setActive(true);
    r.setEnabled(true);
    EXPECT_EQ(journal, (Journal{"o.awake", "o.onEnable"}));
    r.setEnabled(false);
    EXPECT_EQ(journal.back(), "o.onDisable");
}

TEST_F(Lifecycle, DestroyDisablesAtOnceAndDestroysAtTheEndOfTheFrame) {
    SceneObject& parent = make("parent");
    SceneObject& child = make("child", &parent);
    record(parent);
    record(child);
    journal.clear();
    engine.destroy(parent);
    EXPECT_FALSE(parent.isAlive());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(journal, (Journal{"child.onDisable", "parent.onDisable"}));
    // onDestroy goes from parent to child, the opposite of the onDisable order above.
    engine.frame(kFrame);
    EXPECT_EQ(journal,
              (Journal{"child.onDisable", "parent.onDisable", "parent.onDestroy", "child.onDestroy"}));
    parent.setActive(true);
    EXPECT_FALSE(parent.activeInHierarchy()) << "the dead stay dead";
}

// A behaviour that uses only lateUpdate leaves the update and fixed phases
// after its first frame, and keeps its late phase through reactivation.
TEST_F(Lifecycle, ABehaviourLeavesOnlyThePhasesItDoesNotUse) {
    struct LateOnly : Behaviour {
        explicit LateOnly(Journal& journal) : Behaviour("LateOnly"), m_journal(journal) {}
        void lateUpdate() override { m_journal.push_back("lateUpdate"); }
        Journal& m_journal;
    };
    SceneObject& o = make("o");
    o.addComponent<LateOnly>(journal);
    world.frames(3);
    EXPECT_EQ(journal, Journal(3, "lateUpdate"));
    o.setActive(false);
    o.setActive(true);
    world.frames(2);
    // Two more frames take the count from 3 to 5; had reactivation lost the late phase, it would
    // have stayed at 3.
    EXPECT_EQ(journal, Journal(5, "lateUpdate"));
}

TEST_F(Lifecycle, CopiesOfATemplateWakeAsNewObjects) {
    SceneObject& templ = make("seed", nullptr, false);
    templ.setTag("SunFlowerSeed");
    templ.setLocalPosition({1, 0, 2});
    make("plant", &templ);
    record(templ);
    SceneObject& copy = scene().instantiate(templ);
    EXPECT_TRUE(journal.empty()) << "an inactive template gives an inactive copy";
    copy.setActive(true);
    // The copied recorder still writes under the label it was given on the template, hence "seed".
    // The template stays inactive and adds no lines.
    EXPECT_EQ(journal, (Journal{"seed.awake", "seed.onEnable"}));
    EXPECT_EQ(copy.tag(), "SunFlowerSeed");
    EXPECT_EQ(copy.position(), (Vec3{1, 0, 2}));
    ASSERT_EQ(copy.childCount(), 1u);
    EXPECT_EQ(copy.child(0)->name(), "plant");
    // An index past the last child gives null.
    EXPECT_EQ(copy.child(5), nullptr);
}

TEST_F(Lifecycle, FindsLiveObjectsByTagAndBehavioursByType) {
    SceneObject& a = make("a", nullptr, false);
    a.setTag("Tractor");
    SceneObject& b = make("b");
    b.setTag("Tractor");
    record(b);
    // a has the same tag and was made first, but it is inactive, so the lookups pass over it.
    EXPECT_EQ(engine.findWithTag("Tractor"), &b);
    EXPECT_EQ(engine.findAllWithTag("Tractor").size(), 1u);
    EXPECT_EQ(engine.findObjectOfType<Recorder>(), b.getComponent<Recorder>());
    EXPECT_EQ(engine.findWithTag("Harvester"), nullptr);
}

TEST_F(Lifecycle, NamedOperationsArePressedByDescriptionAndUnknownNamesAreLogged) {
    SceneObject& o = make("o");
    record(o);
    journal.clear();
    EXPECT_TRUE(engine.press("Recorder.ping"));
    EXPECT_TRUE(engine.press("Recorder.say(play)"));
    EXPECT_FALSE(engine.press("Recorder.fly"));
    // ping takes no argument, so a call with one is refused. That refusal is logged like the
    // unknown name above, which makes two entries.
    EXPECT_FALSE(o.getComponent<Recorder>()->call("ping", OpArg{3}));
    EXPECT_EQ(journal, (Journal{"o.ping", "o.say play"}));
    EXPECT_EQ(engine.log().entries().size(), 2u);
    EXPECT_EQ(engine.log().entries()[0].level, LogLevel::Error);
}

} // namespace fw::platform

namespace fw::platform {

TEST(Destroy, ADestroyedBehaviourIsGoneFromItsObjectAtOnceAndHearsOnDestroyOnce) {
    std::vector<std::string> journal;
    test::TestEngine world;
    Engine& engine = world.engine;
    SceneObject& o = engine.scenes().activeScene().createObject("o");
    auto& first = o.addComponent<test::Recorder>(journal, "first");
    engine.destroy(first);
    EXPECT_FALSE(first.isAlive());
    EXPECT_EQ(o.getComponent<test::Recorder>(), nullptr);
    // Added while the first still waits for its onDestroy, so the object holds a dead and a live
    // recorder of one type and the lookup has to find the live one.
    auto& second = o.addComponent<test::Recorder>(journal, "second");
    EXPECT_EQ(o.getComponent<test::Recorder>(), &second);
    engine.frame(kFrame);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "first.onDestroy"), 1);
    // Unloading ends the second recorder; the first, which had its onDestroy in the frame, must
    // not hear it again.
    engine.scenes().unloadAll();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "first.onDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "second.onDestroy"), 1);
}

} // namespace fw::platform

namespace fw::platform {

namespace {
// Runs what it is given once, from inside the update pass.
struct OnceInUpdate : Behaviour {
    std::function<void()> work;
    OnceInUpdate() : Behaviour("OnceInUpdate") {}
    void update() override {
        if (work) {
            // Moves the work into a local before running it, and clears the member because a
            // moved-from std::function is not guaranteed to be empty. Without that, a later update
            // could run it again.
            auto run = std::move(work);
            work = nullptr;
            run();
        }
    }
};
} // namespace

// Behaviours made live while a pass runs, more than the list had room for,
// wait for the next pass and then run in the order they became live; one
// switched off again in the same pass, and one switched off and on, keep to that.
TEST_F(Lifecycle, BehavioursMadeLiveDuringAPassJoinTheNextInOrder) {
    SceneObject& first = make("first");
    record(first).recordUpdates = true;
    SceneObject& later = make("later");
    record(later).recordUpdates = true;
    auto& hook = make("hook").addComponent<OnceInUpdate>();
    std::vector<SceneObject*> made;
    hook.work = [&] {
        for (int i = 0; i < 100; ++i) {
            made.push_back(&make(("made" + std::to_string(i)).c_str()));
            record(*made.back()).recordUpdates = true;
        }
        // made50 drops out before its first pass, and first moves from the front of the order to
        // behind made99.
        made[50]->setActive(false);
        first.setActive(false);
        first.setActive(true);
    };
    auto updates = [&] {
        Journal out;
        for (const auto& line : journal) {
            if (line.ends_with(".update")) {
                out.push_back(line);
            }
        }
        journal.clear();
        return out;
    };
    engine.frameMicros(test::kStepFrameUs); // the hook's first update
    EXPECT_EQ(updates(), (Journal{"first.update", "later.update"})) << "the pass runs those it began with";
    engine.frameMicros(test::kStepFrameUs);
    // The expected order is later, made0 to made49, made51 to made99, then first: 101 lines.
    Journal expected{"later.update"};
    for (int i = 0; i < 100; ++i) {
        if (i != 50) {
            expected.push_back("made" + std::to_string(i) + ".update");
        }
    }
    expected.push_back("first.update");
    EXPECT_EQ(updates(), expected);
}

} // namespace fw::platform
