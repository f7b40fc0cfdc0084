/*
 * Each enabling schedules delay() by its registered name, and delay() then enables the animator of
 * set.
 */
#include "farming/ToolAttachEnabler.h"

#include "farming/FarmingSteps.h"

namespace fw {

ToolAttachEnabler::ToolAttachEnabler() : platform::Behaviour("ToolAttachEnabler") {
    operation("delay", &ToolAttachEnabler::delay);
}

void ToolAttachEnabler::onEnable() {
    invoke("delay", 1);
}

void ToolAttachEnabler::delay() {
    enableAnimator(set);
}

} // namespace fw
