/*
 * Launches the shot sequence from start; the extraStep callback changes the scenery at shot 2 and
 * the props at shot 3.
 */
#include "levels/Level3.h"

#include "levels/CutScenePlayback.h"
#include "platform/engine/SceneObject.h"

namespace fw {

Level3::Level3() : platform::Behaviour("Level3") {
    operation("delay", &Level3::delay);
}

void Level3::start() {
    startSequence("PlayCutScenes", PlayCutScenes());
}

platform::Sequence Level3::PlayCutScenes() {
    return playCutScenes(*this, CutSequence, delays, fade, i, [this](int shot) { extraStep(shot); });
}

void Level3::extraStep(int shot) {
    switch (shot) {
    case 2:
        // A direct call, so the scenery swaps at once; nothing is waited for despite the name.
        delay();
        break;
    case 3:
        setActive(PickUp, true);
        setActive(Water, false);
        break;
    default:
        break;
    }
}

void Level3::delay() {
    setActive(scene1, false);
    setActive(scene2, true);
}

} // namespace fw
