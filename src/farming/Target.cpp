/*
 * Reacts to objects tagged Tractor that enter the trigger and ignores others.
 */
#include "farming/Target.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"

namespace fw {

void Target::onTriggerEnter(platform::Collider& other) {
    platform::SceneObject& tractor = other.object();
    if (!tractor.compareTag("Tractor")) {
        return;
    }
    platform::Vec3 own = tractor.eulerAngles();
    // A tractor at (5, 90, 12) entering a target with Z 0 ends at (5, 90, 0).
    tractor.setEulerAngles({own.x, own.y, object().eulerAngles().z});
    log().message("Tractor rotation updated to target's Z rotation.");
}

} // namespace fw
