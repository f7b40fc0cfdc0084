#include "scenes/menu/LockCover.h"

#include "platform/ui/Widgets.h"

namespace fw {

void LockCover::onEnable() {
    if (covered) {
        covered->interactable = false;
    }
}

// Also runs when the page holding lock and button is hidden; the button is
// then off screen, and showing the page again brings the lock back first.
void LockCover::onDisable() {
    if (covered) {
        covered->interactable = true;
    }
}

} // namespace fw
