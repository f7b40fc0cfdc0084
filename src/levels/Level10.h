#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class SceneObject;

// The introduction of level 10: plays its shots once, on its first frame.
class Level10 : public Behaviour {
public:
    Level10() : Behaviour("Level10") {}

    std::vector<SceneObject*> CutSequence;
    std::vector<float> delays;
    SceneObject* fade = nullptr;
    SceneObject* Tractor1 = nullptr;
    SceneObject* Tractor2 = nullptr;
    SceneObject* Harvestor = nullptr;
    SceneObject* Tractor3 = nullptr;
    int i = 0;

    void start() override;

    Sequence PlayCutScenes();

private:
    void extraStep(int shot);
};

} // namespace fw
