#include "farming/ParkingPull.h"

#include "platform/engine/SceneObject.h"

namespace fw {

void pullIntoParking(const std::vector<SceneObject*>& vehicles, const SceneObject& zone, float lerpspeed,
                     float dt) {
    const Vec3 spot = zone.position();
    const Quat facing = zone.rotation();
    const float factor = clamp01(dt);
    for (SceneObject* vehicle : vehicles) {
        if (!vehicle) {
            continue;
        }
        const Vec3 at = vehicle->position();
        vehicle->setPosition({lerp(at.x, spot.x, factor), at.y, lerp(at.z, spot.z, factor)});
        vehicle->setRotation(lerp(vehicle->rotation(), facing, lerpspeed * dt));
    }
}

} // namespace fw
