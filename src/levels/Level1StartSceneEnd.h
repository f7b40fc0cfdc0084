#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;

// Hands level 1 over to the player a fixed time after it is activated,
// whether or not the introduction has finished.
class Level1StartSceneEnd : public Behaviour {
public:
    static constexpr double kHandOverDelay = 10;

    Level1StartSceneEnd();

    SceneObject* Canvas = nullptr;
    SceneObject* Tractor = nullptr;
    SceneObject* Camera = nullptr;
    SceneObject* Introduction = nullptr;
    SceneObject* wayPoint1 = nullptr;
    SceneObject* startScene = nullptr;
    SceneObject* PickUp = nullptr;

    void onEnable() override;
    void onDisable() override;

    void daley();
};

} // namespace fw
