#pragma once

namespace fw {

class Scene;

// Scene 2: the farm with its HUD, panels, vehicles and managers, and the ten
// levels under their inactive roots.
void buildGameplayScene(Scene& scene);

} // namespace fw
