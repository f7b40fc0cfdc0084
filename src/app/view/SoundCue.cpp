#include "app/view/SoundCue.h"

#include "app/view/SceneQueries.h"
#include "platform/render/Render.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace fw::view {

namespace {

constexpr double kTau = 6.283185307179586;

// Five-note loops, one per music track: a tune is the track's notes in turn.
constexpr double kTunes[3][8] = {{392, 440, 494, 587, 494, 440, 392, 330},
                                 {330, 392, 440, 392, 523, 440, 392, 349},
                                 {294, 349, 392, 440, 392, 349, 330, 294}};

} // namespace

const SoundLevels& SoundCue::listen(const platform::Engine& engine, int frontEndTaps, bool hornHeld) {
    float horn = 0, train = 0, music = 0;
    int track = 0;
    bool tap = frontEndTaps != m_frontEndTaps;
    m_frontEndTaps = frontEndTaps;
    float tapVolume = m_levels.tapVolume;
    std::unordered_map<const void*, int> seen;
    forEachActiveObject(engine, [&](platform::SceneObject& object) {
        for (platform::AudioSource* source : object.getComponents<platform::AudioSource>()) {
            seen[source] = source->playCount();
            const float volume = source->mute ? 0.0f : source->volume;
            if (source->clip == "button_tap") {
                tapVolume = volume;
            }
            if (!source->isPlaying()) {
                continue;
            }
            if (source->clip == "horn") {
                horn = volume;
            } else if (source->clip == "train") {
                train = volume;
            } else if (source->loop) {
                music = volume;
                track = static_cast<int>(std::hash<std::string>{}(source->clip) % 3);
            } else if (auto it = m_plays.find(source);
                       it == m_plays.end() || it->second != source->playCount()) {
                tap = true; // a one-shot clip played this frame
                tapVolume = volume;
            }
        }
    });
    m_plays = std::move(seen);
    const platform::VehicleController* vehicle = drivenVehicle(engine);
    m_levels.engineSpeed = vehicle ? std::fabs(vehicle->speed()) : 0.0f;
    m_levels.engineVolume = vehicle ? 0.25f : 0.0f;
    m_levels.hornVolume = hornHeld ? std::max(horn, 0.5f) : horn;
    m_levels.trainVolume = train;
    m_levels.musicVolume = music;
    m_levels.musicTrack = track;
    m_levels.tapVolume = tapVolume;
    if (tap) {
        // A press and the tap clip it plays are heard as one tap.
        ++m_levels.taps;
    }
    return m_levels;
}

void SoundSynth::synthesise(const SoundLevels& levels, float* out, int frames) {
    const double rate = m_rate;
    const int tapLength = m_rate / 25; // 40 ms
    if (levels.taps != m_tapsPlayed) {
        m_tapsPlayed = levels.taps;
        m_tapLeft = tapLength;
    }
    const int track = std::clamp(levels.musicTrack, 0, 2);
    const double engineHz = 45.0 + levels.engineSpeed * 9.0;
    for (int i = 0; i < frames; ++i) {
        double s = 0;
        if (levels.engineVolume > 0) {
            m_phase[0] += engineHz / rate;
            double p = m_phase[0] - std::floor(m_phase[0]);
            s += levels.engineVolume * 0.5 * (p < 0.35 ? 1.0 : -0.5); // a rough pulse: a diesel's thump
        }
        if (levels.hornVolume > 0 || levels.trainVolume > 0) {
            m_phase[1] += 392.0 / rate;
            m_phase[2] += 494.0 / rate;
            double chord = std::sin(kTau * m_phase[1]) + std::sin(kTau * m_phase[2]);
            s += (levels.hornVolume * 0.25 + levels.trainVolume * 0.12) * chord;
        }
        if (levels.musicVolume > 0) {
            const int64_t noteLength = m_rate / 4;
            const int note = static_cast<int>((m_sample / noteLength) % 8);
            const double within = static_cast<double>(m_sample % noteLength) / static_cast<double>(noteLength);
            m_phase[3] += kTunes[track][note] / rate;
            s += levels.musicVolume * 0.12 * std::sin(kTau * m_phase[3]) * (1.0 - within * 0.7);
        }
        if (m_tapLeft > 0) {
            const double t = 1.0 - static_cast<double>(m_tapLeft) / tapLength;
            s += levels.tapVolume * 0.3 * std::sin(kTau * 1200.0 * t / 25.0 * 40.0) * (1.0 - t);
            --m_tapLeft;
        }
        out[i] = static_cast<float>(std::clamp(s, -1.0, 1.0));
        ++m_sample;
    }
}

} // namespace fw::view
