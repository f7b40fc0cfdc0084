#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;

// Start of the sowing and spraying tasks: shows the start bar, and 2.5 s
// after its start button releases the tractor onto the field.
class StartGamePlaySeeding : public Behaviour {
public:
    StartGamePlaySeeding();

    SceneObject* Canvas = nullptr;
    SceneObject* Tractor = nullptr;
    SceneObject* Bar = nullptr;

    void onEnable() override;
    void wait();
    void StartGame();
    void delay();
};

} // namespace fw
