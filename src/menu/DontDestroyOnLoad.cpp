#include "menu/DontDestroyOnLoad.h"

#include "platform/engine/SceneManager.h"

namespace fw {

// The scene manager refuses (with a warning) an object that has a parent.
void DontDestroyOnLoad::start() {
    scenes().dontDestroyOnLoad(object());
}

} // namespace fw
