/*
 * Turns pointer press and release into activating and deactivating the horn object, which carries
 * the sound.
 */
#include "farming/Horn.h"

#include "platform/engine/SceneObject.h"

namespace fw {

Horn::Horn() : platform::Behaviour("Horn") {
    operation("OnPointerDown", &Horn::OnPointerDown);
    operation("OnPointerUp", &Horn::OnPointerUp);
}

void Horn::OnPointerDown() {
    setActive(_hornsound, true);
}
void Horn::OnPointerUp() {
    setActive(_hornsound, false);
}

} // namespace fw
