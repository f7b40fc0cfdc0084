#pragma once

#include "platform/engine/Engine.h"

#include <string>

namespace fw::view {

// What a face's mixer plays now, read from the scene's audio sources: each at
// its source's volume, so the settings' volumes (which the scenes put on their
// sources) reach every sound. A face synthesises the sounds; the levels are
// the same for all of them.
struct SoundLevels {
    float engineSpeed = 0;  // m/s of the driven vehicle
    float engineVolume = 0; // the driven vehicle's engine source, 0 with none
    float hornVolume = 0;   // the horn's source, playing or not: a face sounds it while held
    bool hornPlaying = false;
    float trainVolume = 0;
    float musicVolume = 0;
    std::string musicClip; // the looping clip that plays, empty with none
    float tapVolume = 1;   // the button tap's source
};

SoundLevels readSoundLevels(const platform::Engine& engine);

// The music a clip plays: a tune of a few phrases over a bass line, repeating
// after `length()` notes. Any clip name gives a tune; the game's own clips give
// different ones.
class MusicScore {
public:
    explicit MusicScore(const std::string& clip);
    static constexpr double kNoteSeconds = 0.25;
    int length() const;
    double melodyHz(int note) const; // 0: a rest
    double bassHz(int note) const;

private:
    int m_tune = 0;
};

} // namespace fw::view
