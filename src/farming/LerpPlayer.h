#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// A parking zone for the harvester: when an object tagged "Harvester" enters it, it pulls
// its vehicles into place for 1.5 s and then disappears.
class LerpPlayer : public platform::Behaviour {
public:
    LerpPlayer();

    std::vector<platform::SceneObject*> Tractors;
    float lerpspeed = 2.0f;
    bool IsTriggered = false;

    void onTriggerEnter(platform::Collider& other) override;
    void fixedUpdate() override;

    void Posdelay();
};

} // namespace fw
