/*
 * Hands the scene manager three entries, each pairing a build index and a name with the function
 * that builds that scene.
 */
#include "scenes/Scenes.h"

#include "platform/engine/SceneManager.h"
#include "scenes/gameplay/GameplayScene.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/splash/SplashScene.h"

namespace fw {

void registerScenes(platform::SceneManager& scenes) {
    scenes.registerScene(0, "Splash", buildSplashScene);
    scenes.registerScene(1, "MainMenu", buildMainMenuScene);
    scenes.registerScene(2, "Gameplay", buildGameplayScene);
}

} // namespace fw
