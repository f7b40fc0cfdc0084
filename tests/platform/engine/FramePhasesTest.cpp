#include "platform/engine/Engine.h"
#include "platform/engine/EngineSystem.h"
#include "platform/prefs/PreferenceFlush.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fw::platform {
namespace {

using Journal = std::vector<std::string>;

// A store whose writes go into the journal.
class JournalBackend : public PreferenceBackend {
public:
    explicit JournalBackend(Journal& journal) : m_journal(journal) {}
    PreferenceLoad load() override { return {}; }
    PreferenceWriteResult write(const PreferenceMap&) override {
        m_journal.push_back("preference flush");
        return {};
    }
    std::string location() const override { return "journal"; }

private:
    Journal& m_journal;
};

class JournalSystem : public EngineSystem {
public:
    explicit JournalSystem(Journal& journal) : m_journal(journal) {}
    void frameStart(Engine&) override { m_journal.push_back("systems' frame start"); }
    void physicsStep(Engine&) override { m_journal.push_back("systems' physics step"); }
    void frameEnd(Engine&) override { m_journal.push_back("systems' frame end"); }

private:
    Journal& m_journal;
};

// Notes the one hook a bystander of the frame is there for.
class Bystander : public Behaviour {
public:
    explicit Bystander(Journal& journal) : Behaviour("Bystander"), m_journal(journal) {}
    void start() override { m_journal.push_back(std::string(object().name()) + " start"); }
    void onDestroy() override { m_journal.push_back(std::string(object().name()) + " onDestroy"); }

private:
    Journal& m_journal;
};

// On its first frame it schedules a delayed call and a sequence for the
// second and activates a newcomer; on the second it destroys a victim and
// stores a preference, so every phase of that frame leaves a line.
class Phases : public Behaviour {
public:
    Phases(Journal& journal, SceneObject& newcomer, SceneObject& victim)
        : Behaviour("Phases"), m_journal(journal), m_newcomer(newcomer), m_victim(victim) {
        operation("due", &Phases::due);
    }

    void start() override {
        note("start");
        invoke("due", 0.01);
        startSequence(waits());
    }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override {
        note("update");
        if (++m_frames == 1) {
            m_newcomer.setActive(true);
        } else if (m_frames == 2) {
            engine().destroy(m_victim);
            prefs().setInt("Level", 2);
        }
    }
    void lateUpdate() override { note("lateUpdate"); }
    void due() { note("delayed call"); }

private:
    Sequence waits() {
        co_await nextFrame();
        note("sequence after a frame");
        co_await endOfFrame();
        note("sequence at the frame's end");
    }
    void note(const std::string& what) { m_journal.push_back("main " + what); }

    Journal& m_journal;
    SceneObject& m_newcomer;
    SceneObject& m_victim;
    int m_frames = 0;
};

// The frame as the design lists it, in one journal: the second frame, where
// everything the first one set up comes due. At 60 frames a second the first
// physics step falls in it too.
TEST(FramePhases, OneFrameRunsEveryPhaseInTheOrderWrittenDown) {
    Journal journal;
    PreferenceStore store{std::make_unique<JournalBackend>(journal)};
    Engine engine;
    engine.setPrefs(store);
    engine.addSystem<JournalSystem>(journal);
    engine.addSystem<PreferenceFlush>(store);
    Scene& scene = engine.scenes().activeScene();
    SceneObject& newcomer = scene.createObject("newcomer");
    newcomer.setActive(false);
    newcomer.addComponent<Bystander>(journal);
    SceneObject& victim = scene.createObject("victim");
    victim.addComponent<Bystander>(journal);
    scene.createObject("main").addComponent<Phases>(journal, newcomer, victim);

    engine.frame(kFixedFrameSeconds);
    EXPECT_EQ(journal, (Journal{"systems' frame start", "victim start", "main start", "main update",
                                "main lateUpdate", "systems' frame end"}));
    journal.clear();
    engine.frame(kFixedFrameSeconds);
    EXPECT_EQ(journal,
              (Journal{"systems' frame start", "main fixedUpdate", "systems' physics step", "newcomer start",
                       "main update", "main delayed call", "main sequence after a frame", "main lateUpdate",
                       "main sequence at the frame's end", "victim onDestroy", "systems' frame end",
                       "preference flush"}));
}

} // namespace
} // namespace fw::platform

namespace fw::platform {
namespace {

class Stepper : public Behaviour {
public:
    explicit Stepper(Journal& journal) : Behaviour("Stepper"), m_journal(journal) {}
    void fixedUpdate() override { m_journal.push_back(object().name()); }

private:
    Journal& m_journal;
};

// Behaviours step in the order they became live. One that waits for its
// start holds its place in the hook lists even when the lists close their
// holes meanwhile (here in the physics step before the start phase).
TEST(FramePhases, ABehaviourWaitingForItsStartKeepsItsPlaceWhileTheListsCloseUp) {
    Engine engine;
    Scene& scene = engine.scenes().activeScene();
    Journal journal;
    scene.createObject("a").addComponent<Stepper>(journal);
    std::vector<SceneObject*> crowd;
    for (int i = 0; i < 40; ++i) {
        crowd.push_back(&scene.createObject("crowd"));
        crowd.back()->addComponent<Stepper>(journal);
    }
    engine.frame(0.02);
    for (SceneObject* o : crowd) {
        engine.destroy(*o);
    }
    scene.createObject("b").addComponent<Stepper>(journal);
    scene.createObject("c").addComponent<Stepper>(journal);
    journal.clear();
    engine.frame(0.02);
    EXPECT_EQ(journal, (Journal{"a"})) << "not started yet: no step";
    journal.clear();
    engine.frame(0.02);
    engine.frame(0.02);
    EXPECT_EQ(journal, (Journal{"a", "b", "c", "a", "b", "c"}));
}

} // namespace
} // namespace fw::platform
