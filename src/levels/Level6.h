#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// The introduction of level 6: plays its shots once, on its first frame.
class Level6 : public platform::Behaviour {
public:
    Level6() : platform::Behaviour("Level6") {}

    std::vector<platform::SceneObject*> CutSequence;
    std::vector<float> delays;
    platform::SceneObject* fade = nullptr;
    platform::SceneObject* Shield = nullptr;
    platform::SceneObject* Seed1 = nullptr;
    platform::SceneObject* Seed2 = nullptr;
    platform::SceneObject* Sawaraj1 = nullptr;
    platform::SceneObject* Sawaraj2 = nullptr;
    int i = 0;

    void start() override;

    platform::Sequence PlayCutScenes();

private:
    void extraStep(int shot);
};

} // namespace fw
