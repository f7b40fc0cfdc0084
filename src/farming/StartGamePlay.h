#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Start of the cultivation task: shows the start bar, and 2.5 s after its
// start button releases the tractor onto the mud field.
class StartGamePlay : public platform::Behaviour {
public:
    StartGamePlay();

    platform::SceneObject* Cltivator = nullptr;
    platform::SceneObject* Canvas = nullptr;
    platform::SceneObject* mud = nullptr;
    platform::SceneObject* Tractor = nullptr;
    platform::SceneObject* Bar = nullptr;
    platform::SceneObject* rccCamera = nullptr;

    void onEnable() override;
    void wait();
    void StartGame();
    void delay();
};

} // namespace fw
