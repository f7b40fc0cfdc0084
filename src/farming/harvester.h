#pragma once

#include "platform/engine/Behaviour.h"

#include <string>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// The harvester's own task controller: its start zone stops it and places it
// at the wheat field with the start bar shown; the start button sets the
// cutter going and releases the harvester half a second later.
class harvester : public platform::Behaviour {
public:
    harvester();

    platform::SceneObject* fade = nullptr;
    platform::SceneObject* Canvas = nullptr;
    platform::SceneObject* waterwaypoint = nullptr;
    platform::SceneObject* startGameplayHarvester = nullptr;
    platform::SceneObject* Ps = nullptr;
    platform::SceneObject* HavSlider = nullptr;
    platform::SceneObject* Havmachine = nullptr;
    platform::SceneObject* Havmachinerotation = nullptr;
    platform::SceneObject* targetObject = nullptr;

    void onTriggerEnter(platform::Collider& other) override;

    void Havester();
    void HavesterStart();
    void wait();
    void DeactivateAfterDelay(platform::SceneObject* target);

private:
    // The scene binds DeactivateAfterDelay by the target's path in the scene.
    void deactivateAfterDelayAt(std::string path);
    platform::Sequence deactivateNextFrame(platform::SceneObject* target);
};

} // namespace fw
