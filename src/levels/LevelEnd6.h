#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Hides the level's seed objects each time the end stage it sits on is shown.
class LevelEnd6 : public platform::Behaviour {
public:
    LevelEnd6() : platform::Behaviour("LevelEnd6") {}

    platform::SceneObject* seeds = nullptr;

    void onEnable() override;
};

} // namespace fw
