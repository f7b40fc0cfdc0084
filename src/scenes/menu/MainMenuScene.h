#pragma once

namespace fw {

namespace platform {
class Scene;
} // namespace platform

// Scene 1, the main menu: every page and panel of the menu with its buttons
// bound to the menu's operations. The labels the player reads are in
// scenes/menu/MenuLabels.h.
void buildMainMenuScene(platform::Scene& scene);

} // namespace fw
