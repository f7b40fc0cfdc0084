#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// The introduction of level 2: plays its shots once, on its first frame.
class Level2 : public platform::Behaviour {
public:
    Level2() : platform::Behaviour("Level2") {}

    std::vector<platform::SceneObject*> CutSequence;
    std::vector<float> delays;
    platform::SceneObject* fade = nullptr;
    int i = 0;

    void start() override;

    platform::Sequence PlayCutScenes();
};

} // namespace fw
