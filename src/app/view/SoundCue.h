#pragma once

#include "app/view/SoundLevels.h"

#include <cstdint>
#include <unordered_map>

namespace fw::platform {
class Engine;
} // namespace fw::platform

namespace fw::view {

// What a face's mixer plays now: the scene's sound levels with the face's own
// part (the horn held on screen, a tap per press).
struct SoundMix {
    float engineSpeed = 0; // m/s, 0: no engine running
    float engineVolume = 0;
    float hornVolume = 0; // 0: silent
    float trainVolume = 0;
    float musicVolume = 0;
    MusicScore musicScore{""};
    int taps = 0; // counts up by one per tap to play
    float tapVolume = 0.6f;
};

// Reads the sounds of a frame from the scene's audio sources (readSoundLevels)
// and the face: the horn held on screen sounds at once, a tap for each button
// pressed through the face or one-shot clip played.
class SoundCue {
public:
    // After each frame, with the face's count of presses so far and whether it holds the horn.
    const SoundMix& listen(const platform::Engine& engine, int frontEndTaps, bool hornHeld);
    const SoundMix& mix() const { return m_mix; }

private:
    SoundMix m_mix;
    std::unordered_map<const void*, int> m_plays; // one-shot sources: plays heard so far
    int m_frontEndTaps = 0;
};

// The game's sounds made in code, as mono samples at a given rate: an engine
// note that rises with the speed, the horn's chord, the music's tune over its
// bass line, and a short tap, each at its volume.
class SoundSynth {
public:
    explicit SoundSynth(int sampleRate) : m_rate(sampleRate) {}
    void synthesise(const SoundMix& mix, float* out, int frames);

private:
    int m_rate;
    double m_phase[6] = {0, 0, 0, 0, 0, 0};
    int64_t m_sample = 0;
    int m_tapsPlayed = 0;
    int m_tapLeft = 0;
};

} // namespace fw::view
