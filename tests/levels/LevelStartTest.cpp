#include "LevelsScene.h"
#include "core/GameplayCanvas.h"
#include "core/LevelHandler.h"
#include "levels/Level10.h"
#include "levels/Level10StartSceneEnd.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

namespace fw {

// The start of the tenth level as the gameplay scene wires it: the level setup
// activates the level root, whose script plays the introduction while its
// start-scene end hands over to the player 7.5 s later.
TEST(LevelStartTest, TheStoredLevelIntroducesItselfAndHandsOverToThePlayer) {
    platform::PreferenceStore store{std::make_unique<platform::MemoryPreferenceBackend>()};
    test::LevelsScene s;
    s.engine.setPrefs(store);
    store.setInt("Level", 9);

    auto& handler = s.scene.createObject("LevelHandler").addComponent<LevelHandler>();
    for (int i = 0; i < 10; ++i) {
        handler.Level.push_back(i == 9 ? &s.root : s("OtherLevel" + std::to_string(i)));
        handler.SKIP.push_back(s("Skip" + std::to_string(i)));
    }
    platform::SceneObject* tractors = s("PlayerTractors"); // inactive until the hand-over
    handler.Tractors = {s("Tractor0", false, tractors), s("Tractor1", false, tractors),
                        s("Tractor2", false, tractors), s("Harvester", false, tractors)};

    auto& script = s.root.addComponent<Level10>();
    script.CutSequence = {s("shot0"), s("shot1")};
    script.delays = {5, 5};
    script.fade = s("fade");
    script.Tractor1 = s("IntroTractor1", true);
    script.Tractor2 = s("IntroTractor2");
    auto& end = s.root.addComponent<Level10StartSceneEnd>();
    end.Canvas = s("Canvas");
    end.Canvas->addComponent<GameplayCanvas>().objectsToDisable = {s("LoadingPanel", true)};
    end.Tractor = tractors;
    end.startScene = s("startScene", true);
    end.PickTrolly1 = s("PickTrolly1");

    s.frames(1); // t = 0.02: the set-up; the hand-over falls due at 7.52 s, frame 376
    EXPECT_TRUE(s.root.activeSelf());
    EXPECT_TRUE(s.on("Skip9"));
    EXPECT_TRUE(s.on("Tractor0"));
    EXPECT_FALSE(s("Tractor0")->activeInHierarchy()) << "the chosen tractor waits for the hand-over";
    s.frames(1); // the script's first frame
    EXPECT_TRUE(s.on("shot0"));
    s.untilFrame(252); // shot 1 at 0.04 + 5 s
    EXPECT_TRUE(s.on("shot1"));
    EXPECT_TRUE(s.on("IntroTractor2"));
    s.untilFrame(375);
    EXPECT_FALSE(s.on("Canvas"));
    s.frames(1);
    EXPECT_TRUE(s.on("Canvas"));
    EXPECT_FALSE(s.on("LoadingPanel")) << "the HUD's own activation ran";
    EXPECT_TRUE(s("Tractor0")->activeInHierarchy());
    EXPECT_FALSE(s("Tractor1")->activeInHierarchy());
    EXPECT_TRUE(s.on("PickTrolly1"));
    EXPECT_FALSE(s.on("startScene"));
    EXPECT_TRUE(s.on("shot1")) << "the hand-over came during the last shot";
}

} // namespace fw
