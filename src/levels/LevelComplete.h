#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Hides the level's objects each time the end stage it sits on is shown.
class LevelComplete : public platform::Behaviour {
public:
    LevelComplete() : platform::Behaviour("LevelComplete") {}

    platform::SceneObject* Levels = nullptr;

    void onEnable() override;
};

} // namespace fw
