#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// The introduction of level 7: plays its shots once, on its first frame.
class Level7 : public platform::Behaviour {
public:
    Level7() : platform::Behaviour("Level7") {}

    std::vector<platform::SceneObject*> CutSequence;
    std::vector<float> delays;
    platform::SceneObject* fade = nullptr;
    platform::SceneObject* Kisan1 = nullptr;
    platform::SceneObject* Kisan2 = nullptr;
    int i = 0;

    void start() override;

    platform::Sequence PlayCutScenes();

private:
    void extraStep(int shot);
};

} // namespace fw
