#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// The introduction of level 3: plays its shots once, on its first frame.
class Level3 : public platform::Behaviour {
public:
    Level3();

    std::vector<platform::SceneObject*> CutSequence;
    std::vector<float> delays;
    platform::SceneObject* fade = nullptr;
    platform::SceneObject* scene1 = nullptr;
    platform::SceneObject* scene2 = nullptr;
    platform::SceneObject* Water = nullptr;
    platform::SceneObject* PickUp = nullptr;
    int i = 0;

    void start() override;

    platform::Sequence PlayCutScenes();

    // Swaps the first scenery of the introduction for the second.
    void delay();

private:
    void extraStep(int shot);
};

} // namespace fw
