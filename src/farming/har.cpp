/*
 * Hides the first child of a touched "SunFlowerSeed" object; the spot itself stays active.
 */
#include "farming/har.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"

namespace fw {

void har::onTriggerEnter(platform::Collider& other) {
    platform::SceneObject& spot = other.object();
    if (spot.compareTag("SunFlowerSeed") && spot.childCount() > 0) {
        spot.child(0)->setActive(false);
    }
}

} // namespace fw
