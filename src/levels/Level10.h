#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// The introduction of level 10: plays its shots once, on its first frame.
class Level10 : public platform::Behaviour {
public:
    Level10() : platform::Behaviour("Level10") {}

    std::vector<platform::SceneObject*> CutSequence;
    std::vector<float> delays;
    platform::SceneObject* fade = nullptr;
    platform::SceneObject* Tractor1 = nullptr;
    platform::SceneObject* Tractor2 = nullptr;
    platform::SceneObject* Harvestor = nullptr;
    platform::SceneObject* Tractor3 = nullptr;
    int i = 0;

    void start() override;

    platform::Sequence PlayCutScenes();

private:
    void extraStep(int shot);
};

} // namespace fw
