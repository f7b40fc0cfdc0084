#pragma once

namespace fw {

namespace platform {
class Scene;
} // namespace platform

// Scene 0, the splash: the services that live for the whole game (the ads
// controller with its ad manager, analytics, the plug-in holder and the
// remote-configuration holder), and the progress image that leads to scene 1.
void buildSplashScene(platform::Scene& scene);

} // namespace fw
