#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class SceneObject;

// The introduction of level 6: plays its shots once, on its first frame.
class Level6 : public Behaviour {
public:
    Level6() : Behaviour("Level6") {}

    std::vector<SceneObject*> CutSequence;
    std::vector<float> delays;
    SceneObject* fade = nullptr;
    SceneObject* Shield = nullptr;
    SceneObject* Seed1 = nullptr;
    SceneObject* Seed2 = nullptr;
    SceneObject* Sawaraj1 = nullptr;
    SceneObject* Sawaraj2 = nullptr;
    int i = 0;

    void start() override;

    Sequence PlayCutScenes();

private:
    void extraStep(int shot);
};

} // namespace fw
