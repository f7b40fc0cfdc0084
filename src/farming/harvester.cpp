/*
 * Runs the harvester's task in two halves. Entering the start zone freezes the vehicle, hides the
 * driving interface and calls Havester() to place it and show the start controls. HavesterStart(),
 * called separately, brings the interface and the machine up and schedules wait(), which undoes
 * the freeze. The start zone itself is hidden a frame later by a sequence.
 */
#include "farming/harvester.h"

#include "farming/AxisRotator.h"
#include "farming/FarmingSteps.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"

namespace fw {

harvester::harvester() : platform::Behaviour("harvester") {
    // invoke() finds a method by the name registered here, so "wait" must match the string used in
    // HavesterStart(). The name "DeactivateAfterDelay" leads to the variant that takes a path.
    operation("Havester", &harvester::Havester);
    operation("HavesterStart", &harvester::HavesterStart);
    operation("wait", &harvester::wait);
    operation("DeactivateAfterDelay", &harvester::deactivateAfterDelayAt);
}

void harvester::onTriggerEnter(platform::Collider& other) {
    if (!object().compareTag("Harvester") || !other.object().compareTag("HarvesterStart")) {
        return;
    }
    // Physics and driving are switched off before Havester() moves the vehicle; both stay off
    // until wait() runs.
    setKinematic(&object(), true);
    setControllerEnabled(&object(), false);
    setActive(Canvas, false);
    setActive(waterwaypoint, false);
    DeactivateAfterDelay(&other.object());
    Havester();
}

void harvester::Havester() {
    setActive(fade, true);
    if (targetObject) {
        copyPose(object(), *targetObject);
    } else {
        // A missing pose is only reported: the harvester stays where it stopped and the start
        // controls still appear.
        log().warning("harvester: no targetObject pose to place the harvester at");
    }
    setActive(fade, true);
    setActive(startGameplayHarvester, true);
    setActive(Ps, true);
    setActive(HavSlider, true);
}

void harvester::HavesterStart() {
    setActive(Canvas, true);
    setActive(Havmachine, true);
    enableAnimator(Havmachine);
    if (Havmachinerotation) {
        if (auto* rotator = Havmachinerotation->getComponent<AxisRotator>()) {
            rotator->setEnabled(true);
        }
    }
    invoke("wait", 0.5);
}

// The counterpart of the freeze in onTriggerEnter(): without this call the harvester could not be
// driven again.
void harvester::wait() {
    setKinematic(&object(), false);
    setControllerEnabled(&object(), true);
}

void harvester::DeactivateAfterDelay(platform::SceneObject* target) {
    if (!object().activeInHierarchy()) {
        log().warning("harvester: cannot deactivate an object later while the harvester is inactive");
        return;
    }
    startSequence("DeactivateAfterDelay", deactivateNextFrame(target));
}

// A zero-second wait: the target goes on the frame after the call, even when
// the call comes from a physics step whose frame still has its waits to run.
platform::Sequence harvester::deactivateNextFrame(platform::SceneObject* target) {
    // If the call comes in frame 100 and the first wait also ends in frame 100, the loop waits
    // once more, and the target is hidden in frame 101.
    int64_t calledIn = engine().frameNumber();
    do {
        co_await nextFrame();
    } while (engine().frameNumber() == calledIn);
    setActive(target, false);
}

void harvester::deactivateAfterDelayAt(std::string path) {
    platform::SceneObject* target = object().scene().find(path);
    if (!target) {
        log().error("harvester: no object \"" + path + "\" to deactivate later");
        return;
    }
    DeactivateAfterDelay(target);
}

} // namespace fw
