#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;

// Start of the cultivation task: shows the start bar, and 2.5 s after its
// start button releases the tractor onto the mud field.
class StartGamePlay : public Behaviour {
public:
    StartGamePlay();

    SceneObject* Cltivator = nullptr;
    SceneObject* Canvas = nullptr;
    SceneObject* mud = nullptr;
    SceneObject* Tractor = nullptr;
    SceneObject* Bar = nullptr;
    SceneObject* rccCamera = nullptr;

    void onEnable() override;
    void wait();
    void StartGame();
    void delay();
};

} // namespace fw
