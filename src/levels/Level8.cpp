/*
 * Launches the shot sequence from start; the extraStep callback replaces Field1 with Field2 at
 * shot 2.
 */
#include "levels/Level8.h"

#include "levels/CutScenePlayback.h"
#include "platform/engine/SceneObject.h"

namespace fw {

void Level8::start() {
    startSequence("PlayCutScenes", PlayCutScenes());
}

platform::Sequence Level8::PlayCutScenes() {
    // The callback captures this, so the sequence must not outlive the object.
    return playCutScenes(*this, CutSequence, delays, fade, i, [this](int shot) { extraStep(shot); });
}

void Level8::extraStep(int shot) {
    switch (shot) {
    case 2:
        setActive(Field1, false);
        setActive(Field2, true);
        break;
    default:
        break;
    }
}

} // namespace fw
