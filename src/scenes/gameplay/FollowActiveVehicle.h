#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// On the gameplay camera: points its vehicle camera at whichever of the
// player's vehicles is on screen, since the level setup picks one of several.
class FollowActiveVehicle : public platform::Behaviour {
public:
    FollowActiveVehicle() : platform::Behaviour("FollowActiveVehicle") {}

    std::vector<platform::SceneObject*> vehicles;

    // Before the vehicle camera's late update, so it follows the vehicle of this frame.
    void update() override;
};

} // namespace fw
