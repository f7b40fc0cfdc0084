/*
 * Switches seeds off on each enable, not just the first.
 */
#include "levels/LevelEnd6.h"

#include "platform/engine/SceneObject.h"

namespace fw {

void LevelEnd6::onEnable() {
    setActive(seeds, false);
}

} // namespace fw
