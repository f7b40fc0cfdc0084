/*
 * Converts steering modes to names and back; the lookup compares against the names the first
 * function returns, so both directions agree.
 */
#include "platform/vehicle/MobileInput.h"

namespace fw::platform {

std::string_view mobileInputModeName(MobileInputMode mode) {
    switch (mode) {
    case MobileInputMode::TouchScreen:
        return "TouchScreen";
    case MobileInputMode::Gyro:
        return "Gyro";
    case MobileInputMode::SteeringWheel:
        return "SteeringWheel";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "SteeringWheel";
}

// The match is exact, so "gyro" gives nullopt.
std::optional<MobileInputMode> mobileInputModeFromName(std::string_view name) {
    for (auto mode : {MobileInputMode::TouchScreen, MobileInputMode::Gyro, MobileInputMode::SteeringWheel}) {
        if (mobileInputModeName(mode) == name) {
            return mode;
        }
    }
    return std::nullopt;
}

} // namespace fw::platform
