#include "scenes/gameplay/WheelGauge.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"

#include <cmath>

namespace fw {

std::string WheelGauge::describe(float steerAngle, platform::MobileInputMode mode) {
    struct Words {
        const char* name;
        float full; // what full lock reads as
        const char* unit;
        const char* straight;
    };
    const Words words =
        mode == platform::MobileInputMode::TouchScreen ? Words{"Steering", 100, "%", "straight"}
        : mode == platform::MobileInputMode::Gyro      ? Words{"Tilt", kTiltDegrees, " deg", "level"}
                                                       : Words{"Wheel", kLockDegrees, " deg", "centre"};
    long amount = std::lround(std::fabs(steerAngle) * words.full);
    if (amount == 0) {
        return std::string(words.name) + ": " + words.straight;
    }
    return std::string(words.name) + ": " + std::to_string(amount) + words.unit + " " +
           (steerAngle < 0 ? "left" : "right");
}

void WheelGauge::lateUpdate() {
    for (platform::SceneObject* v : vehicles) {
        auto* drive = v && v->activeInHierarchy() ? v->getComponent<platform::VehicleController>() : nullptr;
        if (!drive) {
            continue;
        }
        const float angle = drive->steerAngle();
        const bool sameAngle = m_turned && platform::bitIdentical(angle, m_turnedAngle);
        // Turned to the same angle, the wheel would come to the rotation it has.
        if (!sameAngle || !platform::bitIdentical(object().localRotation(), m_turnedTo)) {
            object().setLocalEulerAngles({0, 0, -angle * kLockDegrees});
            m_turnedTo = object().localRotation();
        }
        if (readout) {
            const auto* input = engine().findSystem<platform::MobileInput>();
            const platform::MobileInputMode mode =
                input ? input->mode() : platform::MobileInputMode::SteeringWheel;
            if (!sameAngle || mode != m_describedMode || m_described.empty()) {
                m_described = describe(angle, mode);
                m_describedMode = mode;
            }
            if (readout->text != m_described) {
                readout->text = m_described;
            }
        }
        m_turned = true;
        m_turnedAngle = angle;
        return;
    }
}

} // namespace fw
