/*
 * Runs the shared shot playback from start; i is this object's own counter, lent to it.
 */
#include "levels/Level4.h"

#include "levels/CutScenePlayback.h"
#include "platform/engine/SceneObject.h"

namespace fw {

void Level4::start() {
    startSequence("PlayCutScenes", PlayCutScenes());
}

platform::Sequence Level4::PlayCutScenes() {
    return playCutScenes(*this, CutSequence, delays, fade, i);
}

} // namespace fw
