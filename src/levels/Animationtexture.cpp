/*
 * Adds up a texture offset from the scroll speed each frame and writes it to the material while
 * the renderer is alive and enabled.
 */
#include "levels/Animationtexture.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Render.h"

namespace fw {

void Animationtexture::awake() {
    m_renderer = object().getComponent<platform::Renderer>();
}

void Animationtexture::lateUpdate() {
    float dt = static_cast<float>(time().deltaTime());
    // At -0.5 units per second, two seconds add -1.0; the sum is not wrapped.
    uvOffset.x += Animationspeed.x * dt;
    uvOffset.y += Animationspeed.y * dt;
    if (m_renderer && m_renderer->isAlive() && m_renderer->enabled()) {
        if (platform::Vec2* offset = m_renderer->material.textureOffset("_MainTex")) {
            *offset = uvOffset;
        }
    }
}

} // namespace fw
