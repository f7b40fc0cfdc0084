/*
 * When a "Tractor" collider enters, activates the three linked objects and then deactivates the
 * entrance's own object.
 */
#include "farming/entranceLevel1.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"

namespace fw {

void entranceLevel1::onTriggerEnter(platform::Collider& other) {
    if (!other.object().compareTag("Tractor")) {
        return;
    }
    setActive(mudGameParking, true);
    setActive(walls, true);
    setActive(Area, true);
    object().setActive(false);
}

} // namespace fw
