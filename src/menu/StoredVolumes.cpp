/*
 * Reads the two stored volumes independently, replacing the level of music sources but scaling
 * that of effect sources.
 */
#include "menu/StoredVolumes.h"

#include "common/StoredKeys.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Render.h"

namespace fw {

StoredVolumes::StoredVolumes() : platform::Behaviour("StoredVolumes") {}

void StoredVolumes::awake() {
    if (std::optional<float> music = storedVolume(prefs(), keys::Volume)) {
        for (platform::AudioSource* source : musicSources) {
            if (source) {
                source->volume = *music;
            }
        }
    }
    if (std::optional<float> effects = storedVolume(prefs(), keys::SoundVolume)) {
        for (platform::AudioSource* source : effectSources) {
            if (source) {
                // Multiplying keeps the effects' relative loudness: an authored 0.5 with a stored
                // 0.4 becomes 0.2.
                source->volume *= *effects;
            }
        }
    }
}

} // namespace fw
