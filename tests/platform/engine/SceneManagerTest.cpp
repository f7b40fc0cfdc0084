/*
 * Checks how scenes are registered, loaded and replaced, and what survives the change. A load call
 * only records a request; the next frame unloads the old scene, builds the new one through its
 * registered function and wakes its objects. The tests therefore pair each request with a frame
 * and compare the journal, the active index or the load count afterwards. The last part runs a
 * table of cases on the order of hooks in a freshly loaded scene.
 */
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/Recorder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

namespace fw::platform {
using test::kFrame;
using test::Recorder;
using Journal = std::vector<std::string>;

namespace {
// Reads "Level" when it wakes, as a gameplay scene does.
struct LevelReader : Behaviour {
    // Points at a variable of the test fixture, so the result can still be read whatever becomes
    // of the behaviour.
    int* seen;
    explicit LevelReader(int& s) : Behaviour("LevelReader"), seen(&s) {}
    // The default of 0 differs from the fixture's starting value of -1, so a scene that never woke
    // can be told from one that woke and found no level.
    void awake() override { *seen = prefs().getInt("Level", 0); }
};

// Requests a load and writes "Level" afterwards in the same call.
struct Finisher : Behaviour {
    Finisher() : Behaviour("Finisher") { operation("finish", &Finisher::finish); }
    void finish() {
        // The request comes before the write on purpose: the new scene can read 4 only if the load
        // waits until this call has returned.
        scenes().loadScene(2);
        prefs().setInt("Level", 4);
    }
};
} // namespace

class SceneManagerTest : public ::testing::Test {
protected:
    Journal journal; // outlives the engine, whose shutdown still writes to it
    test::TestEngine world;
    Engine& engine = world.engine;
    int levelSeen = -1;

    // Registering builds nothing yet. The functions run at each load and write to the fixture's
    // members through the captured pointer.
    void SetUp() override {
        engine.scenes().registerScene(1, "menu", [this](Scene& s) {
            s.createObject("menu").addComponent<Recorder>(journal, "menu");
            s.createObject("finisher").addComponent<Finisher>();
        });
        engine.scenes().registerScene(2, "gameplay", [this](Scene& s) {
            s.createObject("game").addComponent<LevelReader>(levelSeen);
            s.createObject("hud").addComponent<Recorder>(journal, "hud");
        });
    }
};

TEST_F(SceneManagerTest, ALoadTakesEffectAtTheNextFrameAndSeesTheSameFramesWrites) {
    engine.scenes().loadScene(1);
    // The index is -1 as long as no registered scene has been loaded.
    EXPECT_EQ(engine.scenes().activeSceneIndex(), -1);
    engine.frame(kFrame);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
    EXPECT_EQ(journal, (Journal{"menu.awake", "menu.onEnable", "menu.start"}));

    journal.clear();
    engine.press("Finisher.finish");
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
    engine.frame(kFrame);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 2);
    EXPECT_EQ(levelSeen, 4);
    // The old scene is disabled and destroyed before the first object of the new one wakes.
    EXPECT_EQ(journal,
              (Journal{"menu.onDisable", "menu.onDestroy", "hud.awake", "hud.onEnable", "hud.start"}));
}

TEST_F(SceneManagerTest, TheLastRequestOfAFrameWins) {
    engine.scenes().loadScene(2);
    // Replaces the request for scene 2 made just before, as both fall before the same frame.
    auto async = engine.scenes().loadSceneAsync(1);
    EXPECT_FALSE(async->isDone());
    engine.frame(kFrame);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
    EXPECT_TRUE(async->isDone());
    // Still the starting value, so no LevelReader of the gameplay scene woke even briefly.
    EXPECT_EQ(levelSeen, -1);
    EXPECT_EQ(engine.scenes().loadCount(), 1u) << "the superseded request loaded nothing";
}

TEST_F(SceneManagerTest, AReloadOfTheSameSceneCountsAsANewLoad) {
    EXPECT_EQ(engine.scenes().loadCount(), 0u);
    engine.scenes().loadScene(2);
    engine.frame(kFrame);
    engine.scenes().loadScene(2);
    engine.frame(kFrame);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 2);
    EXPECT_EQ(engine.scenes().loadCount(), 2u);
}

TEST_F(SceneManagerTest, ObjectsMarkedToSurviveLoadsKeepTheirBehavioursAndWork) {
    engine.scenes().loadScene(1);
    engine.frame(kFrame);
    SceneObject& keeper = engine.scenes().activeScene().createObject("keeper");
    Recorder& rec = keeper.addComponent<Recorder>(journal, "keeper");
    // Moves the object out of the scene that is about to be unloaded. The test expects no
    // onDisable line, so neither the move nor the load may switch it off.
    engine.scenes().dontDestroyOnLoad(keeper);
    rec.invoke("ping", 0.1);
    engine.scenes().loadScene(2);
    // The delay of 0.1 s is 6 frames, so 10 frames cover both the scene change and the call.
    for (int i = 0; i < 10; ++i) {
        engine.frame(kFrame);
    }
    EXPECT_TRUE(keeper.isAlive());
    EXPECT_TRUE(keeper.activeInHierarchy());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "keeper.ping"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "keeper.onDisable"), journal.end());
}

TEST_F(SceneManagerTest, PendingWorkOfAnUnloadedSceneIsDropped) {
    engine.scenes().loadScene(1);
    engine.frame(kFrame);
    auto* menu = engine.findObjectOfType<Recorder>();
    ASSERT_NE(menu, nullptr);
    menu->invoke("ping", 0.5);
    engine.scenes().loadScene(2);
    journal.clear();
    // One second of frames goes well past the 0.5 s delay. The pointer to the menu's recorder must
    // not be used from here on, since the first of these frames unloads its scene.
    for (int i = 0; i < 60; ++i) {
        engine.frame(kFrame);
    }
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "menu.ping"), journal.end());
    // An empty queue shows that the call was removed with its scene and not merely skipped when it
    // came due.
    EXPECT_EQ(engine.delayedCalls().pendingCount(), 0u);
}

TEST_F(SceneManagerTest, UnknownScenesAreAnErrorNotACrash) {
    engine.scenes().loadScene(7);
    engine.frame(kFrame);
    // The failed load leaves the manager as it was, with no registered scene active.
    EXPECT_EQ(engine.scenes().activeSceneIndex(), -1);
    EXPECT_EQ(engine.log().entries().back().level, LogLevel::Error);
}

namespace {
// Writes its hooks to a journal and, when it wakes, runs what the case asks.
struct LoadProbe : Behaviour {
    Journal* journal;
    // Left empty for the probes that only take notes.
    std::function<void(LoadProbe&)> onAwake;
    LoadProbe(Journal& j, std::function<void(LoadProbe&)> f)
        : Behaviour("LoadProbe"), journal(&j), onAwake(std::move(f)) {}
    void note(const std::string& what) { journal->push_back(object().name() + "." + what); }
    void awake() override {
        note("awake");
        // Calling an empty std::function would throw, and most probes are built with a null one.
        if (onAwake) {
            onAwake(*this);
        }
    }
    void onEnable() override { note("onEnable"); }
    // Has one step on each side of a frame boundary: the first runs inside startSequence, the
    // second in the following frame.
    Sequence tick() {
        note("sequence step 1");
        co_await nextFrame();
        note("sequence step 2");
    }
};

// The loaded scene: roots A (with child A1), B, and C, which the designer left inactive.
struct LoadedScene {
    // The builder fills these pointers, which lets the action run by A's awake reach objects
    // created after A.
    SceneObject* a = nullptr;
    SceneObject* a1 = nullptr;
    SceneObject* b = nullptr;
    SceneObject* c = nullptr;
    LoadProbe* a1Probe = nullptr;
};
} // namespace

// Like a mainstream engine, every object of a loaded scene counts as active
// before the first awake runs; the hooks then run object by object, parents
// first, roots in order, and each sees what the hooks before it changed.
TEST(SceneLoadActivation, EveryObjectIsActiveBeforeTheFirstAwake) {
    using Probe = std::function<void(LoadedScene&, Journal&)>;
    // One row of the table: a description for the failure trace, the action run inside A's awake,
    // and the complete journal expected after two frames.
    struct Case {
        const char* what;
        Probe inAwakeOfA;
        Journal expected;
    };
    auto active = [](SceneObject* o) { return o->activeInHierarchy() ? " active" : " inactive"; };
    const Case cases[] = {
        {"A sees its child and the later root active, the inactive root not",
         [&](LoadedScene& s, Journal& j) {
             j.push_back(std::string("A1") + active(s.a1) + ", B" + active(s.b) + ", C" + active(s.c));
         },
         {"A.awake", "A1 active, B active, C inactive", "A.onEnable", "A1.awake", "A1.onEnable", "B.awake",
          "B.onEnable"}},
        {"A starts a sequence of its child's behaviour before the child wakes",
         [&](LoadedScene& s, Journal&) { s.a1Probe->startSequence("tick", s.a1Probe->tick()); },
         {"A.awake", "A1.sequence step 1", "A.onEnable", "A1.awake", "A1.onEnable", "B.awake", "B.onEnable",
          "A1.sequence step 2"}},
        {"a root deactivated by an earlier awake gets no hook",
         [&](LoadedScene& s, Journal&) { s.b->setActive(false); },
         {"A.awake", "A.onEnable", "A1.awake", "A1.onEnable"}},
        {"an inactive root activated by an awake wakes inside that call, once",
         [&](LoadedScene& s, Journal&) { s.c->setActive(true); },
         {"A.awake", "C.awake", "C.onEnable", "A.onEnable", "A1.awake", "A1.onEnable", "B.awake",
          "B.onEnable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Journal journal;
        // A new engine and journal for each case keep one case's changes out of the next. The
        // journal comes first because the engine's probes hold a pointer to it.
        Engine engine;
        LoadedScene loaded;
        engine.scenes().registerScene(1, "scene", [&](Scene& scene) {
            loaded.a = &scene.createObject("A");
            loaded.a1 = &scene.createObject("A1", loaded.a);
            loaded.b = &scene.createObject("B");
            loaded.c = &scene.createObject("C");
            // Switched off before its probe is added, so C cannot wake unless a case activates it.
            loaded.c->setActive(false);
            // The captures are references, so by the time A wakes the action sees all pointers
            // filled in, including those set after this object was created.
            loaded.a->addComponent<LoadProbe>(journal, [&](LoadProbe&) { c.inAwakeOfA(loaded, journal); });
            loaded.a1Probe = &loaded.a1->addComponent<LoadProbe>(journal, nullptr);
            loaded.b->addComponent<LoadProbe>(journal, nullptr);
            loaded.c->addComponent<LoadProbe>(journal, nullptr);
        });
        engine.scenes().loadScene(1);
        engine.frame(kFrame);
        // The first frame loads the scene and wakes it; the second is there for the sequence,
        // whose second step waits for it.
        engine.frame(kFrame);
        EXPECT_EQ(journal, c.expected);
        // A case also fails when the hooks come in the right order but the engine logged an error
        // on the way, for instance about a sequence started on a behaviour that has not woken.
        for (const LogEntry& entry : engine.log().entries()) {
            EXPECT_NE(entry.level, LogLevel::Error) << entry.text;
        }
    }
}

} // namespace fw::platform
