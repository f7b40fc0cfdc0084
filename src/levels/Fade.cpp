/*
 * Each time it is enabled, schedules the call that deactivates its own object.
 */
#include "levels/Fade.h"

#include "platform/engine/SceneObject.h"

namespace fw {

Fade::Fade() : platform::Behaviour("Fade") {
    operation("delay", &Fade::delay);
}

void Fade::onEnable() {
    invoke("delay", 4.0);
}

void Fade::delay() {
    object().setActive(false);
}

} // namespace fw
