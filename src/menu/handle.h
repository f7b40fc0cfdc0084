#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Activates `Train` each time this behaviour is activated.
class handle : public platform::Behaviour {
public:
    handle() : platform::Behaviour("handle") {}

    platform::SceneObject* Train = nullptr;

    void onEnable() override;
};

} // namespace fw
