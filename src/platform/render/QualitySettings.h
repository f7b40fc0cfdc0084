#pragma once

#include "platform/engine/EngineSystem.h"

namespace fw::platform {

enum class ShadowQuality { Disable, HardOnly, All };
enum class AnisotropicFiltering { Disable, Enable, ForceEnable };

// Screen sleep: never, or after the device's own timeout.
enum class SleepTimeout { NeverSleep, SystemSetting };

// Frame rate, rendering quality and screen settings the game asks for; front
// ends read them. State only: this engine layer draws nothing itself.
class QualitySettings : public EngineSystem {
public:
    // Frames per second the front end aims at; 0 or less means the platform's default.
    int targetFrameRate = -1;
    int vSyncCount = 1;
    ShadowQuality shadows = ShadowQuality::All;
    float shadowDistance = 150.0f;
    // Mipmap levels dropped from every texture: 0 full resolution, 1 half ...
    int globalTextureMipmapLimit = 0;
    int antiAliasing = 0;
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
    float lodBias = 1.0f;
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;

    // Asks the front end to drop assets nothing refers to; counted, so a caller can be checked.
    void unloadUnusedAssets() { ++m_unloadRequests; }
    int unloadRequests() const { return m_unloadRequests; }

private:
    int m_unloadRequests = 0;
};

} // namespace fw::platform
