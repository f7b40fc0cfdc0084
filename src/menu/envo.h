#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Activates `Envo` once, when this behaviour is created.
class envo : public platform::Behaviour {
public:
    envo() : platform::Behaviour("envo") {}

    platform::SceneObject* Envo = nullptr;

    void awake() override;
};

} // namespace fw
