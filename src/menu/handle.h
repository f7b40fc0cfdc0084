#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;

// Activates `Train` each time this behaviour is activated.
class handle : public Behaviour {
public:
    handle() : Behaviour("handle") {}

    SceneObject* Train = nullptr;

    void onEnable() override;
};

} // namespace fw
