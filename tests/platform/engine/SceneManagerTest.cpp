#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/Recorder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace fw::platform {
using test::kFrame;
using test::Recorder;
using Journal = std::vector<std::string>;

namespace {
// Reads "Level" when it wakes, as a gameplay scene does.
struct LevelReader : Behaviour {
    int* seen;
    explicit LevelReader(int& s) : Behaviour("LevelReader"), seen(&s) {}
    void awake() override { *seen = prefs().getInt("Level", 0); }
};

// Requests a load and writes "Level" afterwards in the same call.
struct Finisher : Behaviour {
    Finisher() : Behaviour("Finisher") { operation("finish", &Finisher::finish); }
    void finish() {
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
    EXPECT_EQ(journal,
              (Journal{"menu.onDisable", "menu.onDestroy", "hud.awake", "hud.onEnable", "hud.start"}));
}

TEST_F(SceneManagerTest, TheLastRequestOfAFrameWins) {
    engine.scenes().loadScene(2);
    auto async = engine.scenes().loadSceneAsync(1);
    EXPECT_FALSE(async->isDone());
    engine.frame(kFrame);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
    EXPECT_TRUE(async->isDone());
    EXPECT_EQ(levelSeen, -1);
}

TEST_F(SceneManagerTest, ObjectsMarkedToSurviveLoadsKeepTheirBehavioursAndWork) {
    engine.scenes().loadScene(1);
    engine.frame(kFrame);
    SceneObject& keeper = engine.scenes().activeScene().createObject("keeper");
    Recorder& rec = keeper.addComponent<Recorder>(journal, "keeper");
    engine.scenes().dontDestroyOnLoad(keeper);
    rec.invoke("ping", 0.1);
    engine.scenes().loadScene(2);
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
    for (int i = 0; i < 60; ++i) {
        engine.frame(kFrame);
    }
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "menu.ping"), journal.end());
    EXPECT_EQ(engine.delayedCalls().pendingCount(), 0u);
}

TEST_F(SceneManagerTest, UnknownScenesAreAnErrorNotACrash) {
    engine.scenes().loadScene(7);
    engine.frame(kFrame);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), -1);
    EXPECT_EQ(engine.log().entries().back().level, LogLevel::Error);
}

} // namespace fw::platform
