#pragma once

#include "platform/engine/Behaviour.h"

#include <string>

namespace fw {

class SceneObject;

// The harvester's own task controller: its start zone stops it and places it
// at the wheat field with the start bar shown; the start button sets the
// cutter going and releases the harvester half a second later.
class harvester : public Behaviour {
public:
    harvester();

    SceneObject* fade = nullptr;
    SceneObject* Canvas = nullptr;
    SceneObject* waterwaypoint = nullptr;
    SceneObject* startGameplayHarvester = nullptr;
    SceneObject* Ps = nullptr;
    SceneObject* HavSlider = nullptr;
    SceneObject* Havmachine = nullptr;
    SceneObject* Havmachinerotation = nullptr;
    SceneObject* targetObject = nullptr;

    void onTriggerEnter(Collider& other) override;

    void Havester();
    void HavesterStart();
    void wait();
    void DeactivateAfterDelay(SceneObject* target);

private:
    // The scene binds DeactivateAfterDelay by the target's path in the scene.
    void deactivateAfterDelayAt(std::string path);
    Sequence deactivateNextFrame(SceneObject* target);
};

} // namespace fw
