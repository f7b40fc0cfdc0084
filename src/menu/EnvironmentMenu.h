#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;

// Activates `environment` each time this behaviour is activated.
class EnvironmentMenu : public Behaviour {
public:
    EnvironmentMenu() : Behaviour("EnvironmentMenu") {}

    SceneObject* environment = nullptr;

    void onEnable() override;
};

} // namespace fw
