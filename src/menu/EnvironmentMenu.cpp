/*
 * Switches environment on at activation; nothing here switches it off again.
 */
#include "menu/EnvironmentMenu.h"

#include "platform/engine/SceneObject.h"

namespace fw {

void EnvironmentMenu::onEnable() {
    setActive(environment, true);
}

} // namespace fw
