#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// The introduction of level 4: plays its shots once, on its first frame.
class Level4 : public platform::Behaviour {
public:
    Level4() : platform::Behaviour("Level4") {}

    std::vector<platform::SceneObject*> CutSequence;
    std::vector<float> delays;
    platform::SceneObject* fade = nullptr;
    int i = 0;

    void start() override;

    platform::Sequence PlayCutScenes();
};

} // namespace fw
