#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace fw {

namespace platform {
class Renderer;
} // namespace platform

// Scrolls the main texture of its own renderer's material, after every per-frame
// step. The offset keeps counting while the renderer is hidden.
class Animationtexture : public platform::Behaviour {
public:
    Animationtexture() : platform::Behaviour("Animationtexture") {}

    platform::Vec2 Animationspeed{-0.5f, 0.0f}; // texture units per second
    platform::Vec2 uvOffset;

    void awake() override;
    void lateUpdate() override;

private:
    platform::Renderer* m_renderer = nullptr;
};

} // namespace fw
