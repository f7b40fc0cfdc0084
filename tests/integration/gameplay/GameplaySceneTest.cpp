#include "scenes/gameplay/GameplayScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Widgets.h"

#include <gtest/gtest.h>

namespace fw {

TEST(GameplaySceneTest, TheStoredLevelAndTractorAreSetUpOnTheFirstFrame) {
    PreferenceStore store{std::make_unique<MemoryPreferenceBackend>()};
    Engine engine;
    engine.setPrefs(store);
    store.setInt("Level", 0);
    engine.scenes().registerScene(2, "Gameplay", buildGameplayScene);
    engine.scenes().loadScene(2);
    engine.frame(1.0 / 60);
    engine.frame(1.0 / 60);
    Scene& scene = engine.scenes().activeScene();
    EXPECT_TRUE(scene.find("Level1")->activeSelf());
    EXPECT_FALSE(scene.find("Level2")->activeSelf());
    EXPECT_TRUE(scene.find("UI/Skip1")->activeSelf());
    EXPECT_TRUE(scene.find("PlayerVehicles/Tractor1")->activeSelf());
    EXPECT_FALSE(scene.find("Farm/Train")->activeSelf());
    EXPECT_EQ(scene.find("UI/Canvas/LevelText")->getComponent<Text>()->text, "1");
}

} // namespace fw
