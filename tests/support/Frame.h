#pragma once

#include "platform/engine/Time.h"

namespace fw::test {

// The frame every test steps: the fixed 1/60 s the autopilot plays at.
inline constexpr double kFrame = platform::kFixedFrameSeconds;

} // namespace fw::test
