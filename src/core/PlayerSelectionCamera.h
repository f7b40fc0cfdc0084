#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;

// Shows its data panel exactly while its camera object is active.
class PlayerSelectionCamera : public Behaviour {
public:
    PlayerSelectionCamera() : Behaviour("PlayerSelectionCamera") {}

    SceneObject* PalyerData = nullptr;

    void onEnable() override;
    void onDisable() override;
};

} // namespace fw
