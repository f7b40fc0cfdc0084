#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

namespace platform {
struct Material;
} // namespace platform

// Scrolls a shared material's main texture along y: every object using it scrolls.
class SmoothTilingY : public platform::Behaviour {
public:
    SmoothTilingY() : platform::Behaviour("SmoothTilingY") {}

    platform::Material* targetMaterial = nullptr;
    float speed = 0.1f; // texture units per second
    float offsetY = 0.0f;

    void update() override;
};

} // namespace fw
