/*
 * Launches the shot sequence from start and passes extraStep as a callback, which swaps the
 * vehicles for shots 1 and 2.
 */
#include "levels/Level10.h"

#include "levels/CutScenePlayback.h"
#include "platform/engine/SceneObject.h"

namespace fw {

void Level10::start() {
    startSequence("PlayCutScenes", PlayCutScenes());
}

platform::Sequence Level10::PlayCutScenes() {
    return playCutScenes(*this, CutSequence, delays, fade, i, [this](int shot) { extraStep(shot); });
}

void Level10::extraStep(int shot) {
    switch (shot) {
    case 1:
        setActive(Tractor1, false);
        setActive(Harvestor, false);
        setActive(Tractor2, true);
        break;
    // Repeats the switch-offs of shot 1, so Tractor3 ends up alone whichever vehicles were on
    // before.
    case 2:
        setActive(Tractor1, false);
        setActive(Harvestor, false);
        setActive(Tractor2, false);
        setActive(Tractor3, true);
        break;
    default:
        break;
    }
}

} // namespace fw
