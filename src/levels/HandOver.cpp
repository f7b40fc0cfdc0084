#include "levels/HandOver.h"

#include "platform/engine/SceneObject.h"

namespace fw {

void activateInOrder(std::initializer_list<SceneObject*> objects) {
    for (SceneObject* object : objects) {
        setActive(object, true);
    }
}

} // namespace fw
