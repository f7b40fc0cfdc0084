/*
 * Picks the camera to view through, counts audio starts and stores texture pixels. A texture's
 * size is fixed when it is built. Reads and writes by coordinate check the bounds before they
 * compute an index, and a whole-image write must match the size exactly.
 */
#include "platform/render/Render.h"

#include "platform/engine/Engine.h"

#include <algorithm>

namespace fw::platform {

Camera* Camera::main(const Engine& engine) {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    // The callback returns nothing that could stop the walk, so once a tagged camera is found the
    // remaining objects are passed over.
    engine.scenes().forEachScene([&](const Scene& scene) {
        for (auto& o : scene.objects()) {
            if (tagged || !o->isAlive() || !o->activeInHierarchy()) {
                continue;
            }
            for (Camera* c : o->getComponents<Camera>()) {
                if (!c->isActiveAndEnabled()) {
                    continue;
                }
                if (!first) {
                    first = c;
                }
                if (o->compareTag("MainCamera")) {
                    tagged = c;
                    break;
                }
            }
        }
    });
    return tagged ? tagged : first;
}

void AudioSource::play() {
    m_playing = true;
    ++m_plays;
}

// The vector is sized from the clamped members, which are declared before it: -4 by 8 becomes 0 by
// 8 with no pixels.
Texture2D::Texture2D(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height)) {}

Color Texture2D::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        // A default Color is opaque white, not transparent black.
        return {};
    }
    // Row y starts at y * width: in a texture 4 wide, (1, 2) is index 9.
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

void Texture2D::setPixel(int x, int y, const Color& c) {
    if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
        m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = c;
    }
}

bool Texture2D::setPixels(const std::vector<Color>& pixels) {
    if (pixels.size() != m_pixels.size()) {
        return false;
    }
    m_pixels = pixels;
    return true;
}

} // namespace fw::platform
