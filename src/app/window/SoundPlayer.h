#pragma once

#include "app/view/SoundCue.h"

#include <atomic>
#include <cstdint>

namespace fw {
namespace platform {
class Engine;
} // namespace platform
} // namespace fw

namespace fw::window {

class WindowFrontEnd;

// The game's sounds (view::SoundCue, view::SoundSynth) played through SDL audio:
// an engine note that rises with the driven vehicle's speed, the horn, the train,
// a tap for each button press and other short clips, and the music's tune,
// each at its audio source's volume. With no audio device it stays
// silent; nothing about sound is ever an error to the player.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // After each frame: what plays now.
    void update(const platform::Engine& engine, const WindowFrontEnd& frontEnd);
    bool open() const { return m_device != 0; }

    // What the mixer plays, written by the main thread, read by the audio thread.
    struct Mix {
        std::atomic<float> engineSpeed{0}; // m/s, 0: no engine running
        std::atomic<float> engineVolume{0};
        std::atomic<float> hornVolume{0}; // 0: silent
        std::atomic<float> trainVolume{0};
        std::atomic<float> musicVolume{0};
        std::atomic<view::MusicScore> musicScore{view::MusicScore("")};
        std::atomic<int> taps{0}; // counts up by one per tap to play
        std::atomic<float> tapVolume{0.6f};
    };

    const Mix& mix() const { return m_mix; }

private:
    static void fill(void* self, uint8_t* stream, int bytes);
    void synthesise(float* out, int frames);

    uint32_t m_device = 0;
    Mix m_mix;
    view::SoundCue m_cue;
    view::SoundSynth m_synth; // audio thread only
};

} // namespace fw::window
