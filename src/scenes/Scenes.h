#pragma once

namespace fw {

namespace platform {
class SceneManager;
} // namespace platform

// The game's three scenes by build index: 0 "Splash", 1 "MainMenu", 2 "Gameplay".
void registerScenes(platform::SceneManager& scenes);

} // namespace fw
