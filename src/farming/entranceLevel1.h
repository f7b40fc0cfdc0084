#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// The entrance of the mud field: the tractor driving in opens the field.
class entranceLevel1 : public platform::Behaviour {
public:
    entranceLevel1() : platform::Behaviour("entranceLevel1") {}

    platform::SceneObject* mudGameParking = nullptr;
    platform::SceneObject* walls = nullptr;
    platform::SceneObject* Area = nullptr;

    void onTriggerEnter(platform::Collider& other) override;
};

} // namespace fw
