#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace fw {

class Renderer;

// Scrolls the main texture of its own renderer's material, after every per-frame
// step. The offset keeps counting while the renderer is hidden.
class Animationtexture : public Behaviour {
public:
    Animationtexture() : Behaviour("Animationtexture") {}

    Vec2 Animationspeed{-0.5f, 0.0f}; // texture units per second
    Vec2 uvOffset;

    void awake() override;
    void lateUpdate() override;

private:
    Renderer* m_renderer = nullptr;
};

} // namespace fw
