/*
 * Polls the slider every frame and reacts once when it is full: play objects are hidden and the
 * end scene shown, and a delayed call by name then swaps that scene for the panel.
 */
#include "farming/ProgressChecker.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace fw {

namespace {
constexpr float kFull = 1.0f;
constexpr double kPanelDelaySeconds = 10;
} // namespace

ProgressChecker::ProgressChecker() : platform::Behaviour("ProgressChecker") {
    operation("OnGameComplete", &ProgressChecker::OnGameComplete);
    operation("delay", &ProgressChecker::delay);
}

void ProgressChecker::start() {
    if (!progressSlider) {
        log().warning("ProgressChecker: no progress slider to watch; the level cannot complete");
    }
}

void ProgressChecker::update() {
    if (!isGameCompleted && progressSlider && progressSlider->value() >= kFull) {
        // Set before the completion steps, because the slider can stay full and later frames must
        // not start them again.
        isGameCompleted = true;
        // The driving controls go even when there is no panel to show.
        setActive(controller, false);
        OnGameComplete();
    }
}

void ProgressChecker::OnGameComplete() {
    log().message("Game Complete!");
    // Without a panel the sequence ends here: the end scene stays hidden and no delayed call is
    // scheduled.
    if (!levelCompleteUI) {
        return;
    }
    setActive(controller, false);
    setActive(bg, false);
    setActive(filler, false);
    setActive(Tractor, false);
    setActive(levelCompleteScene, true);
    setActive(mudOn, true);
    invoke("delay", kPanelDelaySeconds);
}

void ProgressChecker::delay() {
    setActive(levelCompleteScene, false);
    setActive(levelCompleteUI, true);
}

} // namespace fw
