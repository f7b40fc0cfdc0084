#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Hides a list of objects whenever the gameplay canvas is activated.
class GameplayCanvas : public platform::Behaviour {
public:
    GameplayCanvas() : platform::Behaviour("GameplayCanvas") {}

    std::vector<platform::SceneObject*> objectsToDisable;

    void onEnable() override;
};

} // namespace fw
