#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// The horn button: the horn object sounds while the button is held.
class Horn : public platform::Behaviour {
public:
    Horn();

    platform::SceneObject* _hornsound = nullptr;

    void OnPointerDown();
    void OnPointerUp();
};

} // namespace fw
