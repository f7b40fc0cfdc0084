#pragma once

namespace fw {

class SceneManager;

// The game's three scenes by build index: 0 "Splash", 1 "MainMenu", 2 "Gameplay".
void registerScenes(SceneManager& scenes);

} // namespace fw
