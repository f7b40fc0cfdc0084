/*
 * Checks how the stored level and tractor choice turn into the set-up of the gameplay scene: which
 * roots, tractors and extras are on, how far back the camera sits, and which banners and warnings
 * result. The scene is built with its handler switched off, so a test can seed the store or damage
 * the lists before startScene() sets the handler going. Results are then read from the objects'
 * active state, the recorded ad requests and the engine log.
 */
#include "core/LevelHandler.h"
#include "core/PlayerSelectionCamera.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/vehicle/VehicleController.h"
#include "support/LevelsLogSearch.h"
#include "support/Recorder.h"
#include "support/RecordingAds.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace fw {
using test::kFrame;

// The gameplay scene as the designer leaves it: ten inactive level roots and
// skip controls, four inactive tractors, the train, two seeders and two
// sprayers (each list with an empty entry) and the vehicle camera at 8.
struct GameplayScene : test::TestEngine {
    platform::Scene& scene = engine.scenes().activeScene();
    test::RecordingAds* ads = nullptr;
    LevelHandler* handler = nullptr;
    platform::VehicleCamera* camera = nullptr;

    GameplayScene() {
        ads = &scene.createObject("Ads").addComponent<test::RecordingAds>();
        platform::SceneObject& root = scene.createObject("LevelHandler");
        // Off until startScene(), so the handler cannot act on lists that are still empty or a
        // store not yet seeded.
        root.setActive(false);
        handler = &root.addComponent<LevelHandler>();
        for (int i = 0; i < 10; ++i) {
            // The position in each list is the level number, so both lists must be filled in level
            // order.
            handler->Level.push_back(&hidden("Level" + std::to_string(i)));
            handler->SKIP.push_back(&hidden("Skip" + std::to_string(i)));
        }
        for (int i = 0; i < 4; ++i) {
            handler->Tractors.push_back(&hidden("Tractor" + std::to_string(i)));
        }
        handler->Train = &hidden("Train");
        // The gap sits in the middle here and at the front of the sprayers, so a loop that stops
        // at the first null would be caught.
        handler->seeder = {&hidden("Seeder0"), nullptr, &hidden("Seeder2")};
        handler->SprayMachine = {nullptr, &hidden("Sprayer1"), &hidden("Sprayer2")};
        platform::SceneObject& rcc = scene.createObject("RCCCamera");
        // The handler is handed the parent object, not the camera, and so has to find the camera
        // beneath it.
        camera = &scene.createObject("Camera", &rcc).addComponent<platform::VehicleCamera>();
        camera->distance = 8.0f;
        handler->rccCamera = &rcc;
    }
    platform::SceneObject& hidden(const std::string& name) {
        platform::SceneObject& o = scene.createObject(name);
        o.setActive(false);
        return o;
    }
    // Seed the store and change the lists before calling this, as the handler does its set-up
    // here.
    void startScene() {
        handler->object().setActive(true);
        engine.frame(kFrame);
    }
    // Finds inactive objects too, which the checks for false need. The name must exist, since the
    // result is not checked for null.
    bool on(const char* name) { return scene.find(name)->activeSelf(); }
    std::vector<bool> tractors() { return {on("Tractor0"), on("Tractor1"), on("Tractor2"), on("Tractor3")}; }
    int activeCount(const std::vector<platform::SceneObject*>& list) {
        int n = 0;
        for (platform::SceneObject* o : list) {
            // A null entry counts as not active.
            n += o && o->activeSelf() ? 1 : 0;
        }
        return n;
    }
    // Matches warnings only, where a plain log search would also accept the text at another level.
    bool warned(std::string_view text) { return test::warningsContaining(engine.log(), text) > 0; }
};

// Gives each test a scene of its own. The table tests leave that one unstarted and make a new
// scene for every row.
class LevelHandlerTest : public ::testing::Test, protected GameplayScene {};

TEST_F(LevelHandlerTest, EachLevelGetsItsRootSkipTrainCameraAndExtraStep) {
    struct Case {
        int level;
        bool train;
        float distance; // 8 is the camera as designed
        int seeders;
        int sprayers;
    };
    // Level 8 is missing because it also swaps the tractor and has its own test. Reading one row:
    // level 5 turns on the train, moves the camera to 12 and switches on both seeders.
    for (const Case& c : {Case{0, false, 7, 0, 0}, Case{1, true, 7.5f, 0, 0}, Case{2, true, 7, 0, 0},
                          Case{3, true, 9, 0, 0}, Case{4, true, 8, 0, 0}, Case{5, true, 12, 2, 0},
                          Case{6, true, 8, 0, 0}, Case{7, true, 9, 0, 2}, Case{9, true, 7, 0, 0}}) {
        SCOPED_TRACE(c.level);
        // A new world for each row, since objects switched on by one level would still be on for
        // the next.
        GameplayScene g;
        g.store.setInt("Level", c.level);
        g.startScene();
        // The count of one and the check of the index belong together: the right entry is on, and
        // no other is.
        EXPECT_EQ(g.activeCount(g.handler->Level), 1);
        EXPECT_TRUE(g.handler->Level[c.level]->activeSelf());
        EXPECT_EQ(g.activeCount(g.handler->SKIP), 1);
        EXPECT_TRUE(g.handler->SKIP[c.level]->activeSelf());
        EXPECT_EQ(g.on("Train"), c.train);
        EXPECT_FLOAT_EQ(g.camera->distance, c.distance);
        EXPECT_EQ(g.activeCount(g.handler->seeder), c.seeders);
        EXPECT_EQ(g.activeCount(g.handler->SprayMachine), c.sprayers);
        EXPECT_EQ(g.tractors(), (std::vector<bool>{true, false, false, false}));
        // Compares the whole list, so the order and the absence of further requests are checked
        // too.
        EXPECT_EQ(g.ads->requests, (std::vector<std::string>{"banner 0", "banner 1"}));
    }
}

TEST_F(LevelHandlerTest, TheChosenTractorIsDrivenOnlyWhenOwned) {
    // Tractor 0 needs no purchase, tractor 1 needs Truck1 and tractor 2 needs Truck2. Owning the
    // wrong one, as in the row 1, 0, 1, falls back to tractor 0 with a warning. Numbers 3 and -1
    // fall back even when both are owned.
    struct Case {
        int tractor;
        int truck1, truck2;
        std::vector<bool> expected;
        bool warning;
    };
    for (const Case& c :
         {Case{0, 0, 0, {true, false, false, false}, false},
          Case{1, 1, 0, {false, true, false, false}, false},
          Case{2, 0, 1, {false, false, true, false}, false}, Case{1, 0, 1, {true, false, false, false}, true},
          Case{2, 1, 0, {true, false, false, false}, true}, Case{3, 1, 1, {true, false, false, false}, true},
          Case{-1, 1, 1, {true, false, false, false}, true}}) {
        SCOPED_TRACE(c.tractor);
        GameplayScene g;
        g.store.setInt("Tractor", c.tractor);
        g.store.setInt("Truck1", c.truck1);
        g.store.setInt("Truck2", c.truck2);
        g.startScene();
        EXPECT_EQ(g.tractors(), c.expected);
        // The quotes are part of the search, so only a message naming the stored key counts, not
        // one about the Tractors list.
        EXPECT_EQ(g.warned("\"Tractor\""), c.warning);
    }
}

TEST_F(LevelHandlerTest, TheHarvestLevelReplacesWhicheverTractorWasChosen) {
    store.setInt("Level", 8);
    // Tractor 2 is owned and would be valid, so its being off shows that the level overrides even
    // a good choice.
    store.setInt("Tractor", 2);
    store.setInt("Truck2", 1);
    startScene();
    EXPECT_EQ(tractors(), (std::vector<bool>{false, false, false, true}));
    EXPECT_FLOAT_EQ(camera->distance, 10.0f);
    EXPECT_TRUE(handler->Level[8]->activeSelf());
}

TEST_F(LevelHandlerTest, AStoredLevelOutsideTheListPlaysTheFirstLevelWithAWarning) {
    store.setInt("Level", 12);
    startScene();
    // With ten levels, 12 is outside the list. The train and camera must follow the level actually
    // played, level 0 with no train and distance 7, and not the stored number.
    EXPECT_TRUE(handler->Level[0]->activeSelf());
    EXPECT_FALSE(on("Train"));
    EXPECT_FLOAT_EQ(camera->distance, 7.0f);
    EXPECT_TRUE(warned("\"Level\" 12"));
}

TEST_F(LevelHandlerTest, ShortListsAndAMissingCameraAreReportedWithoutStoppingTheSetUp) {
    store.setInt("Level", 8);
    // Three roots and two tractors remain, so entry 8 and entry 3, which this level needs, are
    // both gone while SKIP still has all ten.
    handler->Level.resize(3);
    handler->Tractors.resize(2);
    handler->rccCamera = nullptr;
    startScene();
    EXPECT_TRUE(handler->SKIP[8]->activeSelf());
    EXPECT_TRUE(on("Train"));
    // The missing harvest tractor is not replaced by another, so none is on.
    EXPECT_EQ(tractors(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(engine.log().contains("LevelHandler: Level has no entry 8"));
    EXPECT_TRUE(engine.log().contains("LevelHandler: Tractors has no entry 3"));
    EXPECT_TRUE(warned("no vehicle camera"));
    EXPECT_EQ(ads->requests, (std::vector<std::string>{"banner 0", "banner 1"}));
}

TEST_F(LevelHandlerTest, WithoutAnAdsControllerTheBannersAreDroppedWithAWarning) {
    engine.destroy(ads->object());
    // This frame runs before the handler starts, so the removal is over by then.
    engine.frame(kFrame);
    startScene();
    EXPECT_TRUE(handler->Level[0]->activeSelf());
    EXPECT_TRUE(warned("ShowBannerAd_Admob dropped"));
}

TEST_F(LevelHandlerTest, ThePlayerDataPanelFollowsItsCamera) {
    platform::SceneObject& cameraObject = hidden("SelectionCamera");
    auto& selection = cameraObject.addComponent<PlayerSelectionCamera>();
    // The panel is assigned while the camera object is off, so it is already known when the camera
    // is switched on.
    selection.PalyerData = &hidden("PlayerData");
    cameraObject.setActive(true);
    EXPECT_TRUE(on("PlayerData"));
    cameraObject.setActive(false);
    EXPECT_FALSE(on("PlayerData"));
}

} // namespace fw
