/*
 * Leaves the current scene for scene 1 as soon as it starts.
 */
#include "menu/SceneLoad.h"

#include "platform/engine/SceneManager.h"

namespace fw {

void SceneLoad::start() {
    scenes().loadScene(1);
}

} // namespace fw
