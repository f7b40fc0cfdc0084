#pragma once

namespace fw {

namespace platform {
class Scene;
} // namespace platform

// Scene 2: the farm with its HUD, panels, vehicles and managers, and the ten
// levels under their inactive roots.
void buildGameplayScene(platform::Scene& scene);

} // namespace fw
