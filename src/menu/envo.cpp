/*
 * Turns on the object held in Envo when the behaviour awakes.
 */
#include "menu/envo.h"

#include "platform/engine/SceneObject.h"

namespace fw {

void envo::awake() {
    setActive(Envo, true);
}

} // namespace fw
