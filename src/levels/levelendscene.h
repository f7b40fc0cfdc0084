#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;

// Keeps the driving controller out of sight while the end scene plays: on
// each activation it hides the controller every frame until it finds it hidden.
class levelendscene : public Behaviour {
public:
    levelendscene() : Behaviour("levelendscene") {}

    SceneObject* contrller = nullptr;
    SequenceHandle checkRoutine;

    void onEnable() override;

    Sequence CheckControllerState();
};

} // namespace fw
