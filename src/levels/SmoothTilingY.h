#pragma once

#include "platform/engine/Behaviour.h"

namespace fw {

struct Material;

// Scrolls a shared material's main texture along y: every object using it scrolls.
class SmoothTilingY : public Behaviour {
public:
    SmoothTilingY() : Behaviour("SmoothTilingY") {}

    Material* targetMaterial = nullptr;
    float speed = 0.1f; // texture units per second
    float offsetY = 0.0f;

    void update() override;
};

} // namespace fw
