/*
 * A qualifying trigger contact schedules a tag change, and the contact check tests that same tag,
 * so later contacts do nothing.
 */
#include "scenes/gameplay/CountedSeedSpot.h"

#include "farming/TractorSeedCollector.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace fw {

CountedSeedSpot::CountedSeedSpot() : platform::Behaviour("CountedSeedSpot") {
    operation("spent", &CountedSeedSpot::spent);
}

void CountedSeedSpot::onTriggerEnter(platform::Collider& other) {
    platform::Rigidbody* body = other.attachedRigidbody();
    auto* counter = body ? body->object().getComponent<TractorSeedCollector>() : nullptr;
    if (counter && counter->isActiveAndEnabled() && object().compareTag("SunFlowerSeed")) {
        // Delayed, not called directly, so the collector's own handler can still read the tag for
        // this contact.
        invoke("spent", 0);
    }
}

void CountedSeedSpot::spent() {
    object().setTag("Untagged");
}

} // namespace fw
