#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Switches the environment on when activated.
class GameStart : public platform::Behaviour {
public:
    GameStart() : platform::Behaviour("GameStart") {}

    platform::SceneObject* _environment = nullptr;

    void onEnable() override;
};

} // namespace fw
