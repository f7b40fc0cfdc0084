#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Keeps the driving controller out of sight while the end scene plays: on
// each activation it hides the controller every frame until it finds it hidden.
class levelendscene : public platform::Behaviour {
public:
    levelendscene() : platform::Behaviour("levelendscene") {}

    platform::SceneObject* contrller = nullptr;
    platform::SequenceHandle checkRoutine;

    void onEnable() override;

    platform::Sequence CheckControllerState();
};

} // namespace fw
