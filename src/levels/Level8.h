#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class SceneObject;

// The introduction of level 8: plays its shots once, on its first frame.
class Level8 : public Behaviour {
public:
    Level8() : Behaviour("Level8") {}

    std::vector<SceneObject*> CutSequence;
    std::vector<float> delays;
    SceneObject* fade = nullptr;
    SceneObject* Field1 = nullptr;
    SceneObject* Field2 = nullptr;
    int i = 0;

    void start() override;

    Sequence PlayCutScenes();

private:
    void extraStep(int shot);
};

} // namespace fw
