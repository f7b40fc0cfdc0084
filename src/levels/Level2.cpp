/*
 * Runs the shared shot playback from start with this object's own lists, and no per-shot callback.
 */
#include "levels/Level2.h"

#include "levels/CutScenePlayback.h"
#include "platform/engine/SceneObject.h"

namespace fw {

void Level2::start() {
    startSequence("PlayCutScenes", PlayCutScenes());
}

platform::Sequence Level2::PlayCutScenes() {
    return playCutScenes(*this, CutSequence, delays, fade, i);
}

} // namespace fw
