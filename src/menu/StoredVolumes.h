#pragma once

#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class AudioSource;
} // namespace platform

// Puts the volumes the player set on the settings page back on a scene's audio
// sources when it loads: the music sources play at the stored music volume,
// the effect sources at their authored volume scaled by the stored sound
// volume. Nothing stored leaves the authored volumes.
class StoredVolumes : public platform::Behaviour {
public:
    StoredVolumes();

    std::vector<platform::AudioSource*> musicSources;
    std::vector<platform::AudioSource*> effectSources;

    void awake() override;
};

} // namespace fw
