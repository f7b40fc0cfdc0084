#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class SceneObject;

// The introduction of level 3: plays its shots once, on its first frame.
class Level3 : public Behaviour {
public:
    Level3();

    std::vector<SceneObject*> CutSequence;
    std::vector<float> delays;
    SceneObject* fade = nullptr;
    SceneObject* scene1 = nullptr;
    SceneObject* scene2 = nullptr;
    SceneObject* Water = nullptr;
    SceneObject* PickUp = nullptr;
    int i = 0;

    void start() override;

    Sequence PlayCutScenes();

    // Swaps the first scenery of the introduction for the second.
    void delay();

private:
    void extraStep(int shot);
};

} // namespace fw
