/*
 * Switches Levels off on each enable, not just the first.
 */
#include "levels/LevelComplete.h"

#include "platform/engine/SceneObject.h"

namespace fw {

void LevelComplete::onEnable() {
    setActive(Levels, false);
}

} // namespace fw
