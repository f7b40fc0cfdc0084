#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Activates `environment` each time this behaviour is activated.
class EnvironmentMenu : public platform::Behaviour {
public:
    EnvironmentMenu() : platform::Behaviour("EnvironmentMenu") {}

    platform::SceneObject* environment = nullptr;

    void onEnable() override;
};

} // namespace fw
