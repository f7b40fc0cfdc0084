#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

class SceneObject;
class Slider;

// Ends a coverage level when the coverage slider is full: the end scene
// plays for ten seconds, then the level-complete panel shows.
class ProgressChecker : public Behaviour {
public:
    ProgressChecker();

    Slider* progressSlider = nullptr;
    SceneObject* controller = nullptr;
    SceneObject* bg = nullptr;
    SceneObject* filler = nullptr;
    SceneObject* levelCompleteUI = nullptr;
    SceneObject* levelCompleteScene = nullptr;
    SceneObject* mudOn = nullptr;
    bool isGameCompleted = false;
    SceneObject* Tractor = nullptr;

    void start() override;
    void update() override;
    void OnGameComplete();
    void delay();
};

} // namespace fw
