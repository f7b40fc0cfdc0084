#pragma once

#include "platform/engine/EngineSystem.h"

#include <optional>
#include <string_view>

namespace fw::platform {

// The steering methods of the vehicle controller, with their stored names.
enum class MobileInputMode { TouchScreen = 0, Gyro = 1, SteeringWheel = 2 };

std::string_view mobileInputModeName(MobileInputMode mode);
std::optional<MobileInputMode> mobileInputModeFromName(std::string_view name);

// The global mobile input mode every vehicle controller of the engine reads.
class MobileInput : public EngineSystem {
public:
    MobileInputMode mode() const { return m_mode; }
    void setMode(MobileInputMode mode) { m_mode = mode; }

private:
    MobileInputMode m_mode = MobileInputMode::SteeringWheel;
};

} // namespace fw::platform
