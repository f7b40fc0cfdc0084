#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// The introduction of level 8: plays its shots once, on its first frame.
class Level8 : public platform::Behaviour {
public:
    Level8() : platform::Behaviour("Level8") {}

    std::vector<platform::SceneObject*> CutSequence;
    std::vector<float> delays;
    platform::SceneObject* fade = nullptr;
    platform::SceneObject* Field1 = nullptr;
    platform::SceneObject* Field2 = nullptr;
    int i = 0;

    void start() override;

    platform::Sequence PlayCutScenes();

private:
    void extraStep(int shot);
};

} // namespace fw
