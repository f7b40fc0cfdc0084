/*
 * Turns the wheel object and fills its readout from the first active vehicle in the list that has
 * a controller. lateUpdate() takes the steer angle, read() rounds it to what the words can show
 * and say() builds the text.
 */
#include "scenes/gameplay/WheelGauge.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"

#include <cmath>

namespace fw {

namespace {
struct Words {
    const char* name;
    float full; // what full lock reads as
    const char* unit;
    const char* straight;
};

Words wordsFor(platform::MobileInputMode mode) {
    return mode == platform::MobileInputMode::TouchScreen ? Words{"Steering", 100, "%", "straight"}
           : mode == platform::MobileInputMode::Gyro      ? Words{"Tilt", WheelGauge::kTiltDegrees, " deg", "level"}
                                                          : Words{"Wheel", WheelGauge::kLockDegrees, " deg", "centre"};
}
} // namespace

WheelGauge::Reading WheelGauge::read(float steerAngle, platform::MobileInputMode mode) {
    // With the wheel, -0.5 gives 0.5 * 450 = 225 to the left; -0.001 gives 0.45, rounds to 0 and
    // drops its side, so it equals a reading of straight ahead.
    const long amount = std::lround(std::fabs(steerAngle) * wordsFor(mode).full);
    return {mode, amount, amount != 0 && steerAngle < 0};
}

std::string WheelGauge::say(const Reading& reading) {
    const Words words = wordsFor(reading.mode);
    if (reading.amount == 0) {
        return std::string(words.name) + ": " + words.straight;
    }
    return std::string(words.name) + ": " + std::to_string(reading.amount) + words.unit + " " +
           (reading.left ? "left" : "right");
}

std::string WheelGauge::describe(float steerAngle, platform::MobileInputMode mode) {
    return say(read(steerAngle, mode));
}

void WheelGauge::lateUpdate() {
    for (platform::SceneObject* v : vehicles) {
        auto* drive = v && v->activeInHierarchy() ? v->getComponent<platform::VehicleController>() : nullptr;
        if (!drive) {
            continue;
        }
        const float angle = drive->steerAngle();
        // m_turned keeps a first angle of 0 from passing as already applied.
        const bool sameAngle = m_turned && platform::bitIdentical(angle, m_turnedAngle);
        // Turned to the same angle, the wheel would come to the rotation it has.
        if (!sameAngle || !platform::bitIdentical(object().localRotation(), m_turnedTo)) {
            object().setLocalEulerAngles({0, 0, -angle * kLockDegrees});
            // Read back from the object, so that the comparison above is with the rotation it
            // really holds; if something else turns it, the bits differ and the angle is set
            // again.
            m_turnedTo = object().localRotation();
        }
        if (readout) {
            const auto* input = engine().findSystem<platform::MobileInput>();
            const platform::MobileInputMode mode =
                input ? input->mode() : platform::MobileInputMode::SteeringWheel;
            // The words change far less often than the angle: with the rounded amount.
            const Reading reading = read(angle, mode);
            if (m_described.empty() || reading != m_reading) {
                m_described = say(reading);
                m_reading = reading;
            }
            // Compared with the widget itself, so a text changed elsewhere is also put right.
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
