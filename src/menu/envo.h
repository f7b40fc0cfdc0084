#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;

// Activates `Envo` once, when this behaviour is created.
class envo : public Behaviour {
public:
    envo() : Behaviour("envo") {}

    SceneObject* Envo = nullptr;

    void awake() override;
};

} // namespace fw
