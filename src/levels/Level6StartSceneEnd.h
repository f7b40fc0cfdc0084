#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;

// Hands level 6 over to the player a fixed time after it is activated,
// whether or not the introduction has finished.
class Level6StartSceneEnd : public Behaviour {
public:
    static constexpr double kHandOverDelay = 9;

    Level6StartSceneEnd();

    SceneObject* Canvas = nullptr;
    SceneObject* Tractor = nullptr;
    SceneObject* Camera = nullptr;
    SceneObject* Introduction = nullptr;
    SceneObject* wayPoint1 = nullptr;
    SceneObject* startScene = nullptr;
    SceneObject* ParkingArea = nullptr;

    void onEnable() override;
    void onDisable() override;

    void daley();
};

} // namespace fw
