#include "app/view/SoundLevels.h"

#include "app/view/ActiveComponents.h"
#include "app/view/SceneQueries.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Render.h"
#include "platform/vehicle/VehicleController.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace fw::view {

SoundLevels readSoundLevels(const platform::Engine& engine) {
    SoundLevels levels;
    const platform::VehicleController* vehicle = drivenVehicle(engine);
    if (vehicle) {
        levels.engineSpeed = std::fabs(groundSpeed(*vehicle));
    }
    // The scenes' list of audio sources: a few dozen, where a walk over every
    // object would meet the thousands of a field's spots each frame.
    forEachLiveOnActive<platform::AudioSource>(engine, [&](platform::AudioSource& source) {
        const float volume = source.mute ? 0.0f : source.volume;
        if (source.clip == "button_tap") {
            levels.tapVolume = volume;
        } else if (source.clip == "engine") {
            if (vehicle && &source.object() == &vehicle->object() && source.isPlaying()) {
                levels.engineVolume = volume;
            }
        } else if (source.clip == "horn") {
            levels.hornVolume = volume;
            levels.hornPlaying = levels.hornPlaying || source.isPlaying();
        } else if (!source.isPlaying()) {
            return;
        } else if (source.clip == "train") {
            levels.trainVolume = volume;
        } else if (source.loop) {
            levels.musicVolume = volume;
            levels.musicClip = source.clip;
        }
    });
    return levels;
}

namespace {

// Note names as frequencies (Hz), 0 a rest.
constexpr double R = 0, D3 = 146.83, E3 = 164.81, F3 = 174.61, G3 = 196.0, A3 = 220.0,
                 C4 = 261.63, D4 = 293.66, E4 = 329.63, F4 = 349.23, G4 = 392.0, A4 = 440.0, B4 = 493.88,
                 C5 = 523.25, D5 = 587.33, E5 = 659.25;

constexpr int kNotes = 32;
struct Tune {
    std::array<double, kNotes> melody;
    std::array<double, kNotes / 4> bass; // one a bar of four notes
};

// Four bars to a phrase, two phrases to a tune: a question and its answer.
constexpr Tune kTunes[] = {
    {{G4, A4, B4, D5, B4, A4, G4, R, E4, G4, A4, B4, A4, G4, E4, R,
      G4, A4, B4, D5, E5, D5, B4, A4, G4, E4, D4, E4, G4, R, G4, R},
     {G3, E3, G3, D3, G3, E3, D3, G3}},
    {{E4, G4, A4, G4, C5, A4, G4, F4, E4, R, E4, F4, G4, A4, G4, R,
      C5, B4, A4, G4, A4, G4, F4, E4, D4, E4, F4, D4, C4, R, C4, R},
     {C4, A3, F3, G3, C4, F3, G3, C4}},
    {{D4, F4, G4, A4, G4, F4, E4, D4, A3, D4, E4, F4, E4, R, D4, R,
      F4, G4, A4, C5, A4, G4, F4, E4, D4, F4, E4, C4, D4, R, D4, R},
     {D3, A3, D3, A3, F3, G3, A3, D3}},
};
constexpr int kTuneCount = static_cast<int>(std::size(kTunes));

} // namespace

// The game's own clips, each with a tune; any other clip name picks one by its
// hash (FNV-1a, the same on every machine).
namespace {

struct ClipTune {
    std::string_view clip;
    int tune;
};
constexpr ClipTune kClipTunes[] = {{"menu_theme_fields", 0},   {"menu_theme_harvest", 1},
                                   {"menu_theme_evening", 2},  {"level_theme_morning", 1},
                                   {"level_theme_furrows", 2}, {"level_theme_dusk", 0}};

} // namespace

MusicScore::MusicScore(const std::string& clip) {
    for (const ClipTune& known : kClipTunes) {
        if (known.clip == clip) {
            m_tune = known.tune;
            return;
        }
    }
    uint32_t hash = 2166136261u;
    for (char c : clip) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    m_tune = static_cast<int>(hash % kTuneCount);
}

int MusicScore::length() const {
    return kNotes;
}

double MusicScore::melodyHz(int note) const {
    return kTunes[m_tune].melody[static_cast<size_t>(((note % kNotes) + kNotes) % kNotes)];
}

double MusicScore::bassHz(int note) const {
    return kTunes[m_tune].bass[static_cast<size_t>((((note % kNotes) + kNotes) % kNotes) / 4)];
}

} // namespace fw::view
