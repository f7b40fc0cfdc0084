/*
 * Runs the shared shot playback from start on this object's lists, with no extra scene changes.
 */
#include "levels/Level5.h"

#include "levels/CutScenePlayback.h"
#include "platform/engine/SceneObject.h"

namespace fw {

void Level5::start() {
    startSequence("PlayCutScenes", PlayCutScenes());
}

platform::Sequence Level5::PlayCutScenes() {
    return playCutScenes(*this, CutSequence, delays, fade, i);
}

} // namespace fw
