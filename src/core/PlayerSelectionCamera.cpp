/*
 * Ties the panel's visibility to this behaviour: enabling shows it, disabling hides it.
 */
#include "core/PlayerSelectionCamera.h"

#include "platform/engine/SceneObject.h"

namespace fw {

void PlayerSelectionCamera::onEnable() {
    setActive(PalyerData, true);
}

void PlayerSelectionCamera::onDisable() {
    setActive(PalyerData, false);
}

} // namespace fw
