/*
 * Launches the shot sequence from start; the extraStep callback replaces Kisan1 with Kisan2 at
 * shot 2.
 */
#include "levels/Level7.h"

#include "levels/CutScenePlayback.h"
#include "platform/engine/SceneObject.h"

namespace fw {

void Level7::start() {
    startSequence("PlayCutScenes", PlayCutScenes());
}

platform::Sequence Level7::PlayCutScenes() {
    return playCutScenes(*this, CutSequence, delays, fade, i, [this](int shot) { extraStep(shot); });
}

void Level7::extraStep(int shot) {
    switch (shot) {
    case 2:
        setActive(Kisan1, false);
        setActive(Kisan2, true);
        break;
    // Other shot numbers change nothing beyond the shared playback.
    default:
        break;
    }
}

} // namespace fw
