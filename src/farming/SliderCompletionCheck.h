#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
class SceneObject;
class Slider;
} // namespace platform

// The shared core of the field-task completion checks: once the watched
// slider reaches the threshold, the objects of play give way to the end
// scene, and eight seconds later the end scene to the level-complete panel.
// It fires once per scene load.
class SliderCompletionCheck : public platform::Behaviour {
public:
    platform::Slider* progressSlider = nullptr;
    platform::SceneObject* levelCompletePanel = nullptr;
    platform::SceneObject* levelCompleteScene = nullptr;
    platform::SceneObject* Control = nullptr;
    platform::SceneObject* BG = nullptr;
    platform::SceneObject* Main = nullptr;
    platform::SceneObject* Tractor = nullptr;

    float threshold() const { return m_threshold; }

    void start() override;
    void update() override;
    void LevelComplete();
    void wait();

protected:
    SliderCompletionCheck(std::string_view typeName, float threshold);

    virtual int& doneFlag() = 0;
    // What the check hides beyond the driving controls, HUD parts and tractor.
    virtual void hideMore() {}

private:
    float m_threshold;
};

// A check that also hides the worked field.
class FieldCompletionCheck : public SliderCompletionCheck {
public:
    platform::SceneObject* Field = nullptr;
    int count = 0;

protected:
    using SliderCompletionCheck::SliderCompletionCheck;

    int& doneFlag() override { return count; }
    void hideMore() override;
};

} // namespace fw
