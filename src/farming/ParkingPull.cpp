/*
 * Each call closes only a share of the remaining gap, so a vehicle eases into the spot over
 * repeated steps.
 */
#include "farming/ParkingPull.h"

#include "platform/engine/SceneObject.h"

namespace fw {

void pullIntoParking(const std::vector<platform::SceneObject*>& vehicles, const platform::SceneObject& zone,
                     float lerpspeed, float dt) {
    const platform::Vec3 spot = zone.position();
    const platform::Quat facing = zone.rotation();
    // With dt 0.02, a vehicle 10 units off in X moves 0.2, then 0.196 of the remaining 9.8.
    const float factor = platform::clamp01(dt);
    for (platform::SceneObject* vehicle : vehicles) {
        if (!vehicle) {
            continue;
        }
        const platform::Vec3 at = vehicle->position();
        vehicle->setPosition(
            {platform::lerp(at.x, spot.x, factor), at.y, platform::lerp(at.z, spot.z, factor)});
        vehicle->setRotation(lerp(vehicle->rotation(), facing, lerpspeed * dt));
    }
}

} // namespace fw
