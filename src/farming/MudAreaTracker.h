#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace fw {

namespace platform {
class RawImage;
class Slider;
class Texture2D;
} // namespace platform

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

// A square texture over the object's local unit square: each marked position
// turns its texel from black to white, and the fill slider shows the white share.
class MudAreaTracker : public platform::Behaviour {
public:
    MudAreaTracker();
    ~MudAreaTracker() override;

    platform::Texture2D* mudTexture = nullptr;
    platform::RawImage* debugTexturePreview = nullptr;
    platform::Slider* fillSlider = nullptr;
    int resolution = 256;
    std::vector<Color32> pixels;
    int filledCount = 0;
    int totalPixels = 0;

    void start() override;
    void onDestroy() override;

    void MarkPosition(platform::Vec3 position);
    void UpdateUI();

private:
    std::unique_ptr<platform::Texture2D> m_texture;
};

} // namespace fw
