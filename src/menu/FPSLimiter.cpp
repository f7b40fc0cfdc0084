/*
 * Writes fixed values into the engine's shared quality settings once at start, then asks for
 * unused assets to be unloaded.
 */
#include "menu/FPSLimiter.h"

#include "platform/engine/Engine.h"
#include "platform/render/QualitySettings.h"

namespace fw {

void FPSLimiter::start() {
    auto& quality = engine().system<platform::QualitySettings>();
    quality.targetFrameRate = 60;
    // Vertical sync would tie the frame rate to the display's refresh.
    quality.vSyncCount = 0;
    quality.shadows = platform::ShadowQuality::Disable;
    quality.shadowDistance = 0.0f;
    quality.globalTextureMipmapLimit = 1;
    quality.antiAliasing = 0;
    quality.anisotropicFiltering = platform::AnisotropicFiltering::Disable;
    quality.lodBias = 0.5f;
    quality.unloadUnusedAssets();
}

} // namespace fw
