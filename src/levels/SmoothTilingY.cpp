/*
 * Scrolls the material's texture vertically at speed units per second; without a material, offsetY
 * stands still.
 */
#include "levels/SmoothTilingY.h"

#include "platform/engine/Time.h"
#include "platform/render/Render.h"

namespace fw {

void SmoothTilingY::update() {
    if (!targetMaterial) {
        return;
    }
    offsetY += speed * static_cast<float>(time().deltaTime());
    targetMaterial->mainTextureOffset.y = offsetY;
}

} // namespace fw
