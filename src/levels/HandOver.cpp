/*
 * Walks the list front to back; skipping null entries is left to setActive.
 */
#include "levels/HandOver.h"

#include "platform/engine/SceneObject.h"

namespace fw {

void activateInOrder(std::initializer_list<platform::SceneObject*> objects) {
    for (platform::SceneObject* object : objects) {
        setActive(object, true);
    }
}

} // namespace fw
