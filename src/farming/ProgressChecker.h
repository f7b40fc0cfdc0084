#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
class Slider;
} // namespace platform

// Ends a coverage level when the coverage slider is full: the end scene
// plays for ten seconds, then the level-complete panel shows.
class ProgressChecker : public platform::Behaviour {
public:
    ProgressChecker();

    platform::Slider* progressSlider = nullptr;
    platform::SceneObject* controller = nullptr;
    platform::SceneObject* bg = nullptr;
    platform::SceneObject* filler = nullptr;
    platform::SceneObject* levelCompleteUI = nullptr;
    platform::SceneObject* levelCompleteScene = nullptr;
    platform::SceneObject* mudOn = nullptr;
    bool isGameCompleted = false;
    platform::SceneObject* Tractor = nullptr;

    void start() override;
    void update() override;
    void OnGameComplete();
    void delay();
};

} // namespace fw
