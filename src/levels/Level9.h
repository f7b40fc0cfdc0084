#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class SceneObject;

// The introduction of level 9: plays its shots once, on its first frame.
class Level9 : public Behaviour {
public:
    Level9() : Behaviour("Level9") {}

    std::vector<SceneObject*> CutSequence;
    std::vector<float> delays;
    SceneObject* fade = nullptr;
    SceneObject* Field1 = nullptr;
    SceneObject* Field2 = nullptr;
    SceneObject* Harvester = nullptr;
    int i = 0;

    void start() override;

    Sequence PlayCutScenes();

private:
    void extraStep(int shot);
};

} // namespace fw
