/*
 * Activates one environment object each time this behaviour is enabled.
 */
#include "core/GameStart.h"

#include "platform/engine/SceneObject.h"

namespace fw {

void GameStart::onEnable() {
    setActive(_environment, true);
}

} // namespace fw
