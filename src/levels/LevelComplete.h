#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;

// Hides the level's objects each time the end stage it sits on is shown.
class LevelComplete : public Behaviour {
public:
    LevelComplete() : Behaviour("LevelComplete") {}

    SceneObject* Levels = nullptr;

    void onEnable() override;
};

} // namespace fw
