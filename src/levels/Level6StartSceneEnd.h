#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Hands level 6 over to the player a fixed time after it is activated,
// whether or not the introduction has finished.
class Level6StartSceneEnd : public platform::Behaviour {
public:
    static constexpr double kHandOverDelay = 9;

    Level6StartSceneEnd();

    platform::SceneObject* Canvas = nullptr;
    platform::SceneObject* Tractor = nullptr;
    platform::SceneObject* Camera = nullptr;
    platform::SceneObject* Introduction = nullptr;
    platform::SceneObject* wayPoint1 = nullptr;
    platform::SceneObject* startScene = nullptr;
    platform::SceneObject* ParkingArea = nullptr;

    void onEnable() override;
    void onDisable() override;

    void daley();
};

} // namespace fw
