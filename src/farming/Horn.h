#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;

// The horn button: the horn object sounds while the button is held.
class Horn : public Behaviour {
public:
    Horn();

    SceneObject* _hornsound = nullptr;

    void OnPointerDown();
    void OnPointerUp();
};

} // namespace fw
