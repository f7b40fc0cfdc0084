#include "analytics/PluginManager.h"

#include "platform/engine/SceneManager.h"

namespace fw {

// A child object cannot be kept on its own; the scene manager says so in the log.
void PluginManager::awake() {
    scenes().dontDestroyOnLoad(object());
}

} // namespace fw
