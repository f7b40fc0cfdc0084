#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class SceneObject;

// The introduction of level 4: plays its shots once, on its first frame.
class Level4 : public Behaviour {
public:
    Level4() : Behaviour("Level4") {}

    std::vector<SceneObject*> CutSequence;
    std::vector<float> delays;
    SceneObject* fade = nullptr;
    int i = 0;

    void start() override;

    Sequence PlayCutScenes();
};

} // namespace fw
