/*
 * Launches the shot sequence from start; the extraStep callback replaces Shield with the first
 * pair, then that with the second.
 */
#include "levels/Level6.h"

#include "levels/CutScenePlayback.h"
#include "platform/engine/SceneObject.h"

namespace fw {

void Level6::start() {
    startSequence("PlayCutScenes", PlayCutScenes());
}

platform::Sequence Level6::PlayCutScenes() {
    return playCutScenes(*this, CutSequence, delays, fade, i, [this](int shot) { extraStep(shot); });
}

void Level6::extraStep(int shot) {
    switch (shot) {
    case 1:
        setActive(Shield, false);
        setActive(Sawaraj1, true);
        setActive(Seed1, true);
        break;
    // Relies on shot 1 for Shield, which is not switched off again here.
    case 2:
        setActive(Sawaraj1, false);
        setActive(Seed1, false);
        setActive(Sawaraj2, true);
        setActive(Seed2, true);
        break;
    default:
        break;
    }
}

} // namespace fw
