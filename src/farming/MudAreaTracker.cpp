#include "farming/MudAreaTracker.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

// Texel index along one axis: truncated toward zero, then kept on the texture.
int texelIndex(float local, int resolution) {
    float scaled = (local + 0.5f) * static_cast<float>(resolution);
    // Clamp while still a float so far-away positions cannot overflow the conversion.
    scaled = std::clamp(std::trunc(scaled), 0.0f, static_cast<float>(resolution - 1));
    return static_cast<int>(scaled);
}
} // namespace

MudAreaTracker::MudAreaTracker() : platform::Behaviour("MudAreaTracker") {
    operation("UpdateUI", &MudAreaTracker::UpdateUI);
}

MudAreaTracker::~MudAreaTracker() = default;

void MudAreaTracker::onDestroy() {
    // The preview may outlive this behaviour inside the scene. Here, and not in
    // the destructor: when the scene unloads, the preview's memory may be freed
    // before this behaviour's, but every object is destroyed before any is freed.
    if (debugTexturePreview && debugTexturePreview->texture == m_texture.get()) {
        debugTexturePreview->texture = nullptr;
    }
}

void MudAreaTracker::start() {
    if (resolution <= 0) {
        log().error("MudAreaTracker: resolution " + std::to_string(resolution) + " gives no texture");
        return;
    }
    m_texture = std::make_unique<platform::Texture2D>(resolution, resolution);
    mudTexture = m_texture.get();
    totalPixels = resolution * resolution;
    pixels.assign(static_cast<size_t>(totalPixels), kBlack);
    mudTexture->setPixels(std::vector<platform::Color>(pixels.size(), platform::Color{0, 0, 0, 1}));
    mudTexture->apply();
    if (debugTexturePreview) {
        debugTexturePreview->texture = mudTexture;
    }
}

void MudAreaTracker::MarkPosition(platform::Vec3 position) {
    if (!mudTexture || pixels.size() != static_cast<size_t>(totalPixels)) {
        return; // before the first frame there is nothing to draw into
    }
    platform::Vec3 local = object().inverseTransformPoint(position);
    if (!std::isfinite(local.x) || !std::isfinite(local.z)) {
        return;
    }
    int px = texelIndex(local.x, resolution);
    int pz = texelIndex(local.z, resolution);
    Color32& texel =
        pixels[static_cast<size_t>(px) + static_cast<size_t>(pz) * static_cast<size_t>(resolution)];
    if (texel.r != 0) {
        return;
    }
    texel = kWhite;
    ++filledCount;
    mudTexture->setPixel(px, pz, platform::Color{1, 1, 1, 1});
    mudTexture->apply();
    UpdateUI();
}

void MudAreaTracker::UpdateUI() {
    if (fillSlider && totalPixels > 0) {
        fillSlider->setValue(static_cast<float>(filledCount) / static_cast<float>(totalPixels));
    }
}

} // namespace fw
