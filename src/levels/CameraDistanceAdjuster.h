#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class Camera;
} // namespace platform

// Shortens the view distance of its cameras on devices with little memory,
// once per scene load.
class CameraDistanceAdjuster : public platform::Behaviour {
public:
    static constexpr int kLowMemoryMB = 4096; // this much or less counts as little
    static constexpr float kShortFarClip = 120.0f;

    CameraDistanceAdjuster() : platform::Behaviour("CameraDistanceAdjuster") {}

    std::vector<platform::Camera*> cameras;

    void start() override;
};

} // namespace fw
