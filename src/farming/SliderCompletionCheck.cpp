/*
 * Watches a slider against a threshold given by the subclass, which also supplies the done flag
 * and may hide further objects. update() starts LevelComplete() once, and that schedules wait() by
 * its registered name to bring up the panel.
 */
#include "farming/SliderCompletionCheck.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace fw {

namespace {
constexpr double kPanelDelaySeconds = 8;
}

SliderCompletionCheck::SliderCompletionCheck(std::string_view typeName, float threshold)
    : platform::Behaviour(typeName), m_threshold(threshold) {
    operation("LevelComplete", &SliderCompletionCheck::LevelComplete);
    operation("wait", &SliderCompletionCheck::wait);
}

void SliderCompletionCheck::start() {
    if (!progressSlider) {
        log().warning(std::string(typeName()) + ": no progress slider to watch; the level cannot complete");
    }
}

void SliderCompletionCheck::update() {
    // A reference into the subclass, so writing 1 below changes its own counter and blocks later
    // frames.
    int& done = doneFlag();
    if (done == 0 && progressSlider && progressSlider->value() >= m_threshold) {
        done = 1;
        LevelComplete();
    }
}

void SliderCompletionCheck::LevelComplete() {
    log().message("Level Complete!");
    // With no panel set, nothing is hidden or shown and wait() is not scheduled.
    if (!levelCompletePanel) {
        return;
    }
    setActive(levelCompleteScene, true);
    setActive(Control, false);
    setActive(Main, false);
    setActive(BG, false);
    setActive(Tractor, false);
    hideMore();
    invoke("wait", kPanelDelaySeconds);
}

void SliderCompletionCheck::wait() {
    setActive(levelCompleteScene, false);
    setActive(levelCompletePanel, true);
}

void FieldCompletionCheck::hideMore() {
    setActive(Field, false);
}

} // namespace fw
