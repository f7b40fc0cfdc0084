/*
 * Deactivates each listed object every time this behaviour is enabled.
 */
#include "core/GameplayCanvas.h"

#include "platform/engine/SceneObject.h"

namespace fw {

void GameplayCanvas::onEnable() {
    for (platform::SceneObject* object : objectsToDisable) {
        setActive(object, false);
    }
}

} // namespace fw
