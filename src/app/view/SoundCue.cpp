/*
 * Turns a frame's sound levels into a mix, and a mix into samples. SoundCue::listen detects taps
 * and raises a counter in the mix; SoundSynth::synthesise starts a tap when that counter differs
 * from the one it last played. The synth keeps its phases, note position and remaining tap between
 * calls, so successive blocks join without a jump.
 */
#include "app/view/SoundCue.h"

#include "app/view/ActiveComponents.h"
#include "platform/render/Render.h"

#include <algorithm>
#include <cmath>

namespace fw::view {

namespace {

constexpr double kTau = 6.283185307179586;
// The tap: a short tone well under what any sample rate we open carries.
constexpr double kTapHz = 1200.0;
constexpr double kTapSeconds = 0.04;

} // namespace

const SoundMix& SoundCue::listen(const platform::Engine& engine, int frontEndTaps, bool hornHeld) {
    const SoundLevels levels = readSoundLevels(engine);
    bool tap = frontEndTaps != m_frontEndTaps;
    m_frontEndTaps = frontEndTaps;
    float tapVolume = levels.tapVolume;
    std::unordered_map<const void*, int> seen;
    forEachLiveOnActive<platform::AudioSource>(engine, [&](platform::AudioSource& source) {
        // Noted before the checks below, so a one-shot that starts and ends between two calls is
        // not heard later. One missing from the last call's map counts as newly played if it is
        // playing.
        seen[&source] = source.playCount();
        if (source.loop || !source.isPlaying() || source.clip == "button_tap") {
            return;
        }
        if (auto it = m_plays.find(&source); it == m_plays.end() || it->second != source.playCount()) {
            tap = true; // a one-shot clip played this frame
            tapVolume = source.mute ? 0.0f : source.volume;
        }
    });
    m_plays = std::move(seen);
    m_mix.engineSpeed = levels.engineSpeed;
    m_mix.engineVolume = levels.engineVolume;
    // Held on screen, the horn sounds at once, at its source's volume.
    m_mix.hornVolume = levels.hornPlaying || hornHeld ? levels.hornVolume : 0.0f;
    m_mix.trainVolume = levels.trainVolume;
    m_mix.musicVolume = levels.musicVolume;
    m_mix.musicScore = MusicScore(levels.musicClip);
    m_mix.tapVolume = tapVolume;
    if (tap) {
        // A press and the tap clip it plays are heard as one tap.
        ++m_mix.taps;
    }
    return m_mix;
}

void SoundSynth::synthesise(const SoundMix& mix, float* out, int frames) {
    const double rate = m_rate;
    const int tapSamples = std::max(1, static_cast<int>(rate * kTapSeconds));
    // Taps that add up between two calls sound once: a changed count restarts the 0.04 s tap, 1920
    // samples at 48000 Hz.
    if (mix.taps != m_tapsPlayed) {
        m_tapsPlayed = mix.taps;
        m_tapLeft = tapSamples;
    }
    const double engineHz = 45.0 + mix.engineSpeed * 9.0;
    const auto noteLength = std::max<int64_t>(1, static_cast<int64_t>(rate * MusicScore::kNoteSeconds));
    const MusicScore& score = mix.musicScore;
    for (int i = 0; i < frames; ++i) {
        double s = 0;
        if (mix.engineVolume > 0) {
            // Adding to the phase keeps the wave continuous when the speed changes the pitch; 10
            // m/s gives 135 Hz.
            m_phase[0] += engineHz / rate;
            double p = m_phase[0] - std::floor(m_phase[0]);
            s += mix.engineVolume * 0.5 * (p < 0.35 ? 1.0 : -0.5); // a rough pulse: a diesel's thump
        }
        if (mix.hornVolume > 0 || mix.trainVolume > 0) {
            m_phase[1] += 392.0 / rate;
            m_phase[2] += 494.0 / rate;
            double chord = std::sin(kTau * m_phase[1]) + std::sin(kTau * m_phase[2]);
            s += (mix.hornVolume * 0.25 + mix.trainVolume * 0.12) * chord;
        }
        if (mix.musicVolume > 0) {
            // m_sample runs on through silence, so music returns mid-tune. At 48000 Hz a note is
            // 12000 samples: sample 30000 is halfway through note 2, where the lead has faded to
            // 0.65.
            const int note = static_cast<int>(m_sample / noteLength);
            const double within = static_cast<double>(m_sample % noteLength) / static_cast<double>(noteLength);
            m_phase[3] += score.melodyHz(note) / rate;
            m_phase[4] += score.bassHz(note) / rate;
            // In a rest the phase stands still, and its sine would leave a constant offset.
            const double lead = score.melodyHz(note) > 0 ? std::sin(kTau * m_phase[3]) * (1.0 - within * 0.7) : 0.0;
            s += mix.musicVolume * (0.12 * lead + 0.06 * std::sin(kTau * m_phase[4]));
        }
        if (m_tapLeft > 0) {
            const double t = 1.0 - static_cast<double>(m_tapLeft) / tapSamples;
            m_phase[5] += kTapHz / rate;
            s += mix.tapVolume * 0.3 * std::sin(kTau * m_phase[5]) * (1.0 - t);
            --m_tapLeft;
        }
        // At full volumes the parts can add up to 0.5 + 0.5 + 0.24 + 0.18 + 0.3 = 1.72, past the
        // range of a sample.
        out[i] = static_cast<float>(std::clamp(s, -1.0, 1.0));
        ++m_sample;
    }
}

} // namespace fw::view
