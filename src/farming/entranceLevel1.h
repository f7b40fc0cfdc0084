#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;

// The entrance of the mud field: the tractor driving in opens the field.
class entranceLevel1 : public Behaviour {
public:
    entranceLevel1() : Behaviour("entranceLevel1") {}

    SceneObject* mudGameParking = nullptr;
    SceneObject* walls = nullptr;
    SceneObject* Area = nullptr;

    void onTriggerEnter(Collider& other) override;
};

} // namespace fw
