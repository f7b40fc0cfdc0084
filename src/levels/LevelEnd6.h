#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;

// Hides the level's seed objects each time the end stage it sits on is shown.
class LevelEnd6 : public Behaviour {
public:
    LevelEnd6() : Behaviour("LevelEnd6") {}

    SceneObject* seeds = nullptr;

    void onEnable() override;
};

} // namespace fw
