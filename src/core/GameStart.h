#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;

// Switches the environment on when activated.
class GameStart : public Behaviour {
public:
    GameStart() : Behaviour("GameStart") {}

    SceneObject* _environment = nullptr;

    void onEnable() override;
};

} // namespace fw
