#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Start of the sowing and spraying tasks: shows the start bar, and 2.5 s
// after its start button releases the tractor onto the field.
class StartGamePlaySeeding : public platform::Behaviour {
public:
    StartGamePlaySeeding();

    platform::SceneObject* Canvas = nullptr;
    platform::SceneObject* Tractor = nullptr;
    platform::SceneObject* Bar = nullptr;

    void onEnable() override;
    void wait();
    void StartGame();
    void delay();
};

} // namespace fw
