/*
 * Launches the shot sequence from start, lending playCutScenes this object's lists, fade object
 * and counter.
 */
#include "levels/Level1.h"

#include "levels/CutScenePlayback.h"
#include "platform/engine/SceneObject.h"

namespace fw {

void Level1::start() {
    startSequence("PlayCutScenes", PlayCutScenes());
}

platform::Sequence Level1::PlayCutScenes() {
    return playCutScenes(*this, CutSequence, delays, fade, i);
}

} // namespace fw
