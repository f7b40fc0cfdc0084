/*
 * Drives the gameplay session's buttons against an engine whose preferences live in memory, and
 * checks what they leave in the store, the clock, the steering mode, the ad requests and the
 * active scene. A test seeds the store first and then loads the gameplay scene, because the
 * manager takes its level and steering from the store as it starts. Leaving a level runs as a
 * timed sequence that ends in a scene load, so those tests let time pass in measured pieces and
 * look between them. The store carries progress across the reload, while the scene and its manager
 * are built afresh.
 */
#include "core/GameManager.h"
#include "core/GameStart.h"
#include "core/GameplayCanvas.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/MobileInput.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"
#include "support/RecordingAds.h"

#include <gtest/gtest.h>

namespace fw {
using test::kFrame;

// Scene 1 stands for the main menu, scene 2 is a gameplay scene wired as the
// designer wires the session manager; the ads controller survives loads.
class GameManagerTest : public test::EngineTest {
protected:
    // Stays valid across scene loads because its object is kept alive, so requests made before a
    // load can still be counted after it.
    test::RecordingAds* ads = nullptr;
    // Raised each time the gameplay scene is built: 2 means it was loaded once more after the
    // start.
    int gameplayLoads = 0;

    void SetUp() override {
        platform::SceneObject& adsObject = engine.scenes().activeScene().createObject("Ads");
        ads = &adsObject.addComponent<test::RecordingAds>();
        // Without this, loading scene 2 would take the ads object away with the starting scene.
        engine.scenes().dontDestroyOnLoad(adsObject);
        engine.scenes().registerScene(1, "MainMenu", [](platform::Scene& s) { s.createObject("Menu"); });
        // The builder runs on each load and makes a new manager and canvas, so nothing taken from
        // the old scene may be used after a load.
        engine.scenes().registerScene(2, "Gameplay", [this](platform::Scene& s) {
            ++gameplayLoads;
            platform::SceneObject& canvas = s.createObject("Canvas");
            auto& gm = canvas.addComponent<GameManager>();
            // The panels and markers are children of the canvas because the tests find them by
            // paths such as "Canvas/PausePanel".
            gm.pausePanel = &s.createObject("PausePanel", &canvas);
            gm.pausePanel->setActive(false);
            gm.SteeringSelected = &s.createObject("SteeringSelected", &canvas);
            gm.TiltSelected = &s.createObject("TiltSelected", &canvas);
            gm.ButtonsSelected = &s.createObject("ButtonsSelected", &canvas);
            gm.AdPanel = &s.createObject("AdPanel", &canvas);
            gm.AdPanel->setActive(false);
            gm.leveltxt = &s.createObject("LevelText", &canvas).addComponent<platform::Text>();
        });
    }
    void startGameplay() {
        // A load is only requested here; the frame after it carries the request out.
        engine.scenes().loadScene(2);
        engine.frame(kFrame);
    }
    // Looked up anew each time, since a reload replaces the manager. It is dereferenced unchecked,
    // so the gameplay scene must be loaded first.
    GameManager& gm() { return *engine.findObjectOfType<GameManager>(); }
    platform::SceneObject& obj(const char* path) { return *engine.scenes().activeScene().find(path); }
    platform::MobileInputMode mode() { return engine.system<platform::MobileInput>().mode(); }
    // The order is steering wheel, tilt, buttons, and the expected lists in the tests follow it.
    std::vector<bool> markers() {
        return {obj("Canvas/SteeringSelected").activeSelf(), obj("Canvas/TiltSelected").activeSelf(),
                obj("Canvas/ButtonsSelected").activeSelf()};
    }
};

TEST_F(GameManagerTest, AFreshSessionRunsAtFullSpeedShowsLevelOneAndTheSteeringWheel) {
    // Clock and mode are first set to something other than the expected result, so the test fails
    // if the start leaves them alone.
    engine.time().setTimeScale(0.0);
    engine.system<platform::MobileInput>().setMode(platform::MobileInputMode::Gyro);
    startGameplay();
    EXPECT_EQ(engine.time().timeScale(), 1.0);
    // The stored level counts from 0 and the text from 1, so an empty store shows "1".
    EXPECT_EQ(obj("Canvas/LevelText").getComponent<platform::Text>()->text, "1");
    EXPECT_EQ(mode(), platform::MobileInputMode::SteeringWheel);
    EXPECT_EQ(markers(), (std::vector<bool>{true, false, false}));
}

TEST_F(GameManagerTest, SteeringChoicesAreAppliedStoredAndSavedAtOnce) {
    startGameplay();
    struct Case {
        const char* op;
        platform::MobileInputMode mode;
        const char* stored;
        std::vector<bool> markers;
    };
    // The wheel is the mode a fresh session starts in, so it comes last; put first, its case would
    // pass even if the call did nothing.
    for (const Case& c :
         {Case{"Tilt", platform::MobileInputMode::Gyro, "Gyro", {false, true, false}},
          Case{"Buttons", platform::MobileInputMode::TouchScreen, "TouchScreen", {false, false, true}},
          Case{
              "Steering", platform::MobileInputMode::SteeringWheel, "SteeringWheel", {true, false, false}}}) {
        SCOPED_TRACE(c.op);
        gm().call(c.op);
        EXPECT_EQ(mode(), c.mode);
        EXPECT_EQ(markers(), c.markers);
        // The store could answer from values not yet saved. Looking in the backend, with no frame
        // run since the call, shows that the choice was written out at once.
        ASSERT_TRUE(backend->stored().count("Control")) << "saved before the frame ends";
        EXPECT_EQ(store.getString("Control"), c.stored);
    }
}

TEST_F(GameManagerTest, PauseAndResumeSwitchThePanelTheClockAndReapplyTheStoredSteering) {
    store.setString("Control", "TouchScreen");
    startGameplay();
    // The live mode is made to differ from the stored one, so that pausing has something to put
    // back.
    engine.system<platform::MobileInput>().setMode(platform::MobileInputMode::Gyro);
    gm().pause();
    EXPECT_EQ(engine.time().timeScale(), 0.0);
    EXPECT_TRUE(obj("Canvas/PausePanel").activeSelf());
    EXPECT_EQ(mode(), platform::MobileInputMode::TouchScreen);
    gm().resume();
    EXPECT_EQ(engine.time().timeScale(), 1.0);
    EXPECT_FALSE(obj("Canvas/PausePanel").activeSelf());
}

TEST_F(GameManagerTest, AnUnknownStoredSteeringMethodChangesNothing) {
    store.setString("Control", "Joystick");
    engine.system<platform::MobileInput>().setMode(platform::MobileInputMode::Gyro);
    startGameplay();
    EXPECT_EQ(mode(), platform::MobileInputMode::Gyro);
    // New objects start active and nothing has switched these, so all three being on shows that
    // the markers were not touched.
    EXPECT_EQ(markers(), (std::vector<bool>{true, true, true})) << "markers left as designed";
}

TEST_F(GameManagerTest, RetryReloadsTheSameLevelWithTheStoreUntouched) {
    store.setInt("Level", 3);
    store.setInt("Coin", 700);
    store.setInt("UnlockedLevel", 5);
    startGameplay();
    gm().retry();
    // The reload asked for by retry happens in this frame.
    engine.frame(kFrame);
    EXPECT_EQ(gameplayLoads, 2);
    EXPECT_EQ(store.getInt("Level"), 3);
    EXPECT_EQ(store.getInt("Coin"), 700);
    EXPECT_EQ(store.getInt("UnlockedLevel"), 5);
    EXPECT_TRUE(ads->requests.empty());
}

TEST_F(GameManagerTest, HomeWhilePausedReachesTheMenuAfterTwoAndAHalfRealSeconds) {
    startGameplay();
    gm().pause();
    gm().home();
    EXPECT_TRUE(obj("Canvas/AdPanel").activeSelf());
    // The clock is stopped, so anything that happens from here runs on real time. The ad has been
    // requested by 1.8 s and the panel is gone by 2.0 s; at 2.45 s the gameplay scene is still
    // active, and at 2.55 s the menu has replaced it.
    run(1.8);
    EXPECT_EQ(ads->count("interstitial"), 1u);
    run(0.2);
    EXPECT_FALSE(obj("Canvas/AdPanel").activeSelf());
    run(0.45);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 2);
    run(0.1);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
}

TEST_F(GameManagerTest, NextAfterTheTenthLevelPaysOpensAllLevelsAndReturnsToTheMenu) {
    // Level 9 is the tenth, as levels count from 0.
    store.setInt("Level", 9);
    store.setInt("UnlockedLevel", 10);
    startGameplay();
    gm().nextbutton();
    EXPECT_EQ(store.getInt("Coin"), 500) << "paid at once";
    run(2.55);
    // The unlock value is the level played plus 2, here 9 + 2 = 11, while the level itself wraps
    // to 0 because no eleventh exists.
    EXPECT_EQ(store.getInt("UnlockedLevel"), 11);
    EXPECT_EQ(store.getInt("Level"), 0);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
    EXPECT_TRUE(engine.log().contains("Done!"));
    // Checks the saved copy, so the reset level would survive a restart.
    EXPECT_EQ(backend->stored().at("Level"), platform::PreferenceValue{0});
}

TEST_F(GameManagerTest, NextOpensTheFollowingLevelAndTheReloadedSceneShowsIt) {
    store.setInt("Level", 3);
    store.setInt("UnlockedLevel", 2);
    startGameplay();
    gm().nextbutton();
    run(2.55);
    // Playing level 3 opens 3 + 2 = 5, even though the stored unlock was lower than the level
    // being played.
    EXPECT_EQ(store.getInt("UnlockedLevel"), 5);
    EXPECT_EQ(store.getInt("Level"), 4);
    EXPECT_EQ(gameplayLoads, 2);
    EXPECT_EQ(obj("Canvas/LevelText").getComponent<platform::Text>()->text, "5");
}

TEST_F(GameManagerTest, ReplayingAnOldLevelLeavesTheUnlocksAlone) {
    store.setInt("Level", 2);
    store.setInt("UnlockedLevel", 7);
    startGameplay();
    gm().nextbutton();
    run(2.55);
    // Level 2 would give 2 + 2 = 4, which is less than 7; unlocks only ever rise here.
    EXPECT_EQ(store.getInt("UnlockedLevel"), 7);
    EXPECT_EQ(store.getInt("Level"), 3);
}

TEST_F(GameManagerTest, PressingNextOrHomeAgainWhileLeavingStartsNothingMore) {
    store.setInt("Level", 0);
    startGameplay();
    gm().nextbutton();
    run(0.5);
    // Half a second in, the first sequence is still running. Another payment would make 1000
    // coins, and a second sequence would show in the ad count.
    gm().nextbutton();
    gm().home();
    run(2.5);
    EXPECT_EQ(store.getInt("Coin"), 500);
    EXPECT_EQ(store.getInt("Level"), 1);
    EXPECT_EQ(ads->count("interstitial"), 1u);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 2);
}

// The frame between the end of a leaving sequence and the scene load it asked
// for: a Next pressed then must neither pay nor open another level.
TEST_F(GameManagerTest, NextPressedAfterTheLeavingSequenceEndedButBeforeTheLoadDoesNothing) {
    struct Case {
        const char* first;
        // A pointer to the member lets one loop body start the leaving sequence with either
        // button.
        void (GameManager::*press)();
        int sceneAfter;
        int coinsAfter;
    };
    for (const Case& c :
         {Case{"next", &GameManager::nextbutton, 2, 500}, Case{"home", &GameManager::home, 1, 0}}) {
        SCOPED_TRACE(c.first);
        // Both cases share one engine and store, so what the first one earned has to be cleared.
        store.setInt("Level", 0);
        store.setInt("Coin", 0);
        startGameplay();
        (gm().*c.press)();
        // The gap is too short to hit with a fixed run time, so frames are stepped singly until a
        // load is pending. The limit of 600 ends the loop if none is ever asked for, and the
        // assertion then reports it.
        for (int i = 0; i < 600 && !engine.scenes().loadPending(); ++i) {
            engine.frame(kFrame);
        }
        ASSERT_TRUE(engine.scenes().loadPending());
        // The old scene is still in place at this point, so the manager can be found and pressed.
        gm().nextbutton();
        run(3);
        EXPECT_EQ(engine.scenes().activeSceneIndex(), c.sceneAfter);
        EXPECT_EQ(store.getInt("Coin"), c.coinsAfter);
        // Only the case that began with next has moved on to level 1; home leaves the level as it
        // was.
        EXPECT_EQ(store.getInt("Level"), c.sceneAfter == 2 ? 1 : 0);
    }
}

TEST_F(GameManagerTest, TheStandAloneAdSequenceStallsWhilePaused) {
    startGameplay();
    gm().InterstitialAd();
    gm().pause();
    // Unlike the leaving sequence, this one waits on game time, so three seconds of pause bring it
    // no nearer. After resuming it still needs its full wait.
    run(3.0);
    EXPECT_EQ(ads->count("interstitial"), 0u);
    gm().resume();
    run(1.85);
    EXPECT_EQ(ads->count("interstitial"), 1u);
}

TEST_F(GameManagerTest, AnOutOfRangeLevelIsPlayedAndCountedAsTheFirst) {
    store.setInt("Level", 42);
    startGameplay();
    EXPECT_EQ(obj("Canvas/LevelText").getComponent<platform::Text>()->text, "1");
    // Counting on from 42 would give 43; being treated as level 0 gives level 1 and unlock 0 + 2 =
    // 2.
    gm().nextbutton();
    run(2.55);
    EXPECT_EQ(store.getInt("Level"), 1);
    EXPECT_EQ(store.getInt("UnlockedLevel"), 2);
}

TEST_F(GameManagerTest, RequestsWithoutAnAdsControllerAreDroppedWithAWarning) {
    // The pointer dangles from here on, so this test must not read ads again.
    engine.destroy(*ads);
    startGameplay();
    gm().home();
    // The sequence has to finish and reach the menu although its ad request went nowhere.
    run(2.55);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
    EXPECT_TRUE(engine.log().contains("ShowInterstitialAd_Admob dropped: no ads controller exists"));
}

TEST(GameplayCompanions, CanvasHidesItsListAndGameStartShowsTheEnvironment) {
    test::TestEngine world;
    platform::Engine& engine = world.engine;
    platform::Scene& s = engine.scenes().activeScene();
    platform::SceneObject& hint = s.createObject("hint");
    platform::SceneObject& env = s.createObject("env");
    env.setActive(false);
    platform::SceneObject& canvas = s.createObject("canvas");
    // The components are added while the canvas is off so that their fields are set before they
    // act. The switch to active below is what sets them going.
    canvas.setActive(false);
    auto& gc = canvas.addComponent<GameplayCanvas>();
    // The null entry stands for an empty slot in the list, which has to be passed over.
    gc.objectsToDisable = {&hint, nullptr};
    auto& gs = canvas.addComponent<GameStart>();
    gs._environment = &env;
    canvas.setActive(true);
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_TRUE(env.activeSelf());
}

} // namespace fw
