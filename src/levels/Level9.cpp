/*
 * Launches the shot sequence from start; at shot 2 the extraStep callback replaces Field1 with
 * Field2 and also takes Harvester away.
 */
#include "levels/Level9.h"

#include "levels/CutScenePlayback.h"
#include "platform/engine/SceneObject.h"

namespace fw {

void Level9::start() {
    startSequence("PlayCutScenes", PlayCutScenes());
}

platform::Sequence Level9::PlayCutScenes() {
    return playCutScenes(*this, CutSequence, delays, fade, i, [this](int shot) { extraStep(shot); });
}

void Level9::extraStep(int shot) {
    switch (shot) {
    case 2:
        setActive(Field1, false);
        setActive(Field2, true);
        setActive(Harvester, false);
        break;
    default:
        break;
    }
}

} // namespace fw
