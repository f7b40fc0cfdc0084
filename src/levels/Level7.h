#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class SceneObject;

// The introduction of level 7: plays its shots once, on its first frame.
class Level7 : public Behaviour {
public:
    Level7() : Behaviour("Level7") {}

    std::vector<SceneObject*> CutSequence;
    std::vector<float> delays;
    SceneObject* fade = nullptr;
    SceneObject* Kisan1 = nullptr;
    SceneObject* Kisan2 = nullptr;
    int i = 0;

    void start() override;

    Sequence PlayCutScenes();

private:
    void extraStep(int shot);
};

} // namespace fw
