/*
 * Reacts to contact with a seed spot by activating the spot's first child as its plant, then
 * enlarges that plant if the spraying level's tractor reports growth.
 */
#include "farming/ActivateSeedChild.h"

#include "common/StoredKeys.h"
#include "farming/Tractor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"

namespace fw {

namespace {
constexpr int kSprayLevel = 7;
constexpr platform::Vec3 kGrownScale{2, 2, 3};
} // namespace

void ActivateSeedChild::onTriggerEnter(platform::Collider& other) {
    platform::SceneObject& spot = other.object();
    // The child count is tested before child(0) is taken, so a spot without a plant is ignored.
    if (!spot.compareTag("SunFlowerSeed") || spot.childCount() == 0) {
        return;
    }
    platform::SceneObject* plant = spot.child(0);
    plant->setActive(true);
    // In other levels the plant keeps its own scale.
    if (read(prefs(), keys::Level) != kSprayLevel) {
        return;
    }
    // The tractor next to this behaviour, else the scene's.
    Tractor* tractor = object().getComponent<Tractor>();
    if (!tractor) {
        tractor = engine().findObjectOfType<Tractor>();
    }
    if (tractor && tractor->IsGrowth) {
        plant->setLocalScale(kGrownScale);
        log().message("Seed child activated.");
    }
}

} // namespace fw
