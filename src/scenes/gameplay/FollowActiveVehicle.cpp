/*
 * Each frame, points the vehicle camera on its own object at the first active vehicle in list
 * order; with none active, the previous target stays.
 */
#include "scenes/gameplay/FollowActiveVehicle.h"

#include "platform/engine/SceneObject.h"
#include "platform/vehicle/VehicleController.h"

namespace fw {

void FollowActiveVehicle::update() {
    auto* camera = object().getComponent<platform::VehicleCamera>();
    if (!camera) {
        return;
    }
    for (platform::SceneObject* v : vehicles) {
        if (v && v->activeInHierarchy()) {
            camera->target = v;
            return;
        }
    }
}

} // namespace fw
