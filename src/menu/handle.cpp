/*
 * Turns on the Train object whenever this behaviour is enabled.
 */
#include "menu/handle.h"

#include "platform/engine/SceneObject.h"

namespace fw {

void handle::onEnable() {
    setActive(Train, true);
}

} // namespace fw
