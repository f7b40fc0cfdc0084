#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Shows its data panel exactly while its camera object is active.
class PlayerSelectionCamera : public platform::Behaviour {
public:
    PlayerSelectionCamera() : platform::Behaviour("PlayerSelectionCamera") {}

    platform::SceneObject* PalyerData = nullptr;

    void onEnable() override;
    void onDisable() override;
};

} // namespace fw
