/*
 * Each frame, turns the HUD wheel and its text to the steering of the first listed vehicle that is
 * active and has a drive.
 */
#include "scenes/gameplay/WheelGauge.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"

#include <cmath>

namespace fw {

std::string WheelGauge::describe(float steerAngle) {
    // Rounded before the sign is read, so a tiny turn such as -0.001 (0.45 degrees) says centre,
    // not 0 deg left.
    long degrees = std::lround(std::fabs(steerAngle) * kLockDegrees);
    if (degrees == 0) {
        return "Wheel: centre";
    }
    return "Wheel: " + std::to_string(degrees) + " deg " + (steerAngle < 0 ? "left" : "right");
}

void WheelGauge::lateUpdate() {
    for (platform::SceneObject* v : vehicles) {
        auto* drive = v && v->activeInHierarchy() ? v->getComponent<platform::VehicleController>() : nullptr;
        if (!drive) {
            continue;
        }
        float angle = drive->steerAngle();
        object().setLocalEulerAngles({0, 0, -angle * kLockDegrees});
        if (readout) {
            readout->text = describe(angle);
        }
        return;
    }
}

} // namespace fw
