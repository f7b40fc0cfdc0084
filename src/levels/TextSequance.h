#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// Shows a list of text objects one after another, each for its own time, once
// per load of the scene.
class TextSequance : public platform::Behaviour {
public:
    TextSequance();

    std::vector<platform::SceneObject*> CutSequence;
    std::vector<float> delays; // seconds of scaled time, one per entry of CutSequence
    int i = 0;                 // the text object on screen

    void start() override;

private:
    platform::Sequence PlayCutScenes();
};

} // namespace fw
