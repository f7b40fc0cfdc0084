#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class SceneObject;

// Hides a list of objects whenever the gameplay canvas is activated.
class GameplayCanvas : public Behaviour {
public:
    GameplayCanvas() : Behaviour("GameplayCanvas") {}

    std::vector<SceneObject*> objectsToDisable;

    void onEnable() override;
};

} // namespace fw
