/*
 * Turns the state of the game into a few sound levels on one thread and into samples on another.
 * update runs on the main thread, scans the active audio sources and writes levels to the atomics
 * in m_mix; SDL calls fill on its audio thread, which has synthesise read them and mix the output.
 * Taps cross over as a counter, so the audio side notices a new one by comparing it with the last
 * count it played. A device id of 0 means silence, and update then returns at once.
 */
#include "app/window/SoundPlayer.h"

#include "app/view/SceneQueries.h"
#include "app/window/WindowFrontEnd.h"
#include "platform/render/Render.h"
#include "platform/vehicle/VehicleController.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace fw::window {

namespace {

constexpr int kRate = 44100;
constexpr double kTau = 6.283185307179586;

// Five-note loops, one per music track: a tune is the track's notes in turn.
constexpr double kTunes[3][8] = {{392, 440, 494, 587, 494, 440, 392, 330},
                                 {330, 392, 440, 392, 523, 440, 392, 349},
                                 {294, 349, 392, 440, 392, 349, 330, 294}};

} // namespace

namespace {

// Whether there is anything to play sound on: a sound card, a sound server, or
// a driver the user chose. Without one, asking the audio libraries only fills
// the terminal with their complaints.
bool somewhereToPlay() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) {
        return true;
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::filesystem::path dir(runtime);
        if (std::filesystem::exists(dir / "pulse" / "native") ||
            std::filesystem::exists(dir / "pipewire-0")) {
            return true;
        }
    }
    return std::filesystem::exists("/dev/snd");
}

} // namespace

SoundPlayer::SoundPlayer() {
    if (!somewhereToPlay() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return; // no audio: silent
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &SoundPlayer::fill;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // No format changes are allowed, so SDL converts if the hardware differs and synthesise can
    // rely on mono floats at kRate.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (m_device == 0) {
        // Balances the successful init above, since the destructor skips its clean-up when the
        // device is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused; this starts the callbacks.
    SDL_PauseAudioDevice(m_device, 0);
}

SoundPlayer::~SoundPlayer() {
    if (m_device != 0) {
        // Closing comes first because the callbacks use this object and have to end before its
        // members go.
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SoundPlayer::update(const platform::Engine& engine, const WindowFrontEnd& frontEnd) {
    if (m_device == 0) {
        return;
    }
    float horn = 0, train = 0, music = 0;
    int track = 0;
    bool tap = frontEnd.taps() != m_frontEndTaps;
    m_frontEndTaps = frontEnd.taps();
    float tapVolume = m_mix.tapVolume.load();
    // Play counts of the sources met this frame. It replaces m_plays below, so entries for
    // vanished sources don't pile up.
    std::unordered_map<const void*, int> seen;
    view::forEachActiveObject(engine, [&](platform::SceneObject& object) {
        for (platform::AudioSource* source : object.getComponents<platform::AudioSource>()) {
            seen[source] = source->playCount();
            const float volume = source->mute ? 0.0f : source->volume;
            // Read even when the source isn't playing, because a press reported by the front end
            // uses this volume too.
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
                // The same clip keeps its tune throughout a run, and the remainder stays within
                // the three rows of kTunes. With several loops playing, the last one visited wins.
                track = static_cast<int>(std::hash<std::string>{}(source->clip) % 3);
            } else if (auto it = m_plays.find(source);
                       it == m_plays.end() || it->second != source->playCount()) {
                tap = true; // a one-shot clip played this frame
                tapVolume = volume;
            }
        }
    });
    m_plays = std::move(seen);
    const platform::VehicleController* vehicle = view::drivenVehicle(engine);
    // Reversing sounds like driving forwards. At a standstill the volume stays at 0.25, so the
    // engine idles.
    m_mix.engineSpeed = vehicle ? std::fabs(vehicle->speed()) : 0.0f;
    m_mix.engineVolume = vehicle ? 0.25f : 0.0f;
    m_mix.hornVolume = frontEnd.hornHeld() ? std::max(horn, 0.5f) : horn;
    m_mix.trainVolume = train;
    m_mix.musicVolume = music;
    m_mix.musicTrack = track;
    m_mix.tapVolume = tapVolume;
    if (tap) {
        // A press and the tap clip it plays are heard as one tap.
        ++m_mix.taps;
    }
}

void SoundPlayer::fill(void* self, uint8_t* stream, int bytes) {
    static_cast<SoundPlayer*>(self)->synthesise(reinterpret_cast<float*>(stream),
                                                bytes / static_cast<int>(sizeof(float)));
}

void SoundPlayer::synthesise(float* out, int frames) {
    // Levels are copied once per buffer, so they hold steady while it is filled.
    const float engineVolume = m_mix.engineVolume, speed = m_mix.engineSpeed;
    const float horn = m_mix.hornVolume, train = m_mix.trainVolume, music = m_mix.musicVolume;
    const int track = m_mix.musicTrack;
    const int taps = m_mix.taps;
    if (taps != m_tapsPlayed) {
        m_tapsPlayed = taps;
        // A tap arriving during another restarts it, and several between two buffers are heard as
        // one.
        m_tapLeft = kRate / 25; // 40 ms
    }
    const double engineHz = 45.0 + speed * 9.0;
    for (int i = 0; i < frames; ++i) {
        double s = 0;
        if (engineVolume > 0) {
            // Adding up phase instead of multiplying time by pitch keeps the wave continuous when
            // the speed changes. At 10 m/s the pitch is 45 + 90 = 135 Hz.
            m_phase[0] += engineHz / kRate;
            double p = m_phase[0] - std::floor(m_phase[0]);
            s += engineVolume * 0.5 * (p < 0.35 ? 1.0 : -0.5); // a rough pulse: a diesel's thump
        }
        if (horn > 0 || train > 0) {
            m_phase[1] += 392.0 / kRate;
            m_phase[2] += 494.0 / kRate;
            double chord = std::sin(kTau * m_phase[1]) + std::sin(kTau * m_phase[2]);
            s += (horn * 0.25 + train * 0.12) * chord;
        }
        if (music > 0) {
            const int64_t noteLength = kRate / 4;
            const int note = static_cast<int>((m_sample / noteLength) % 8);
            const double within =
                static_cast<double>(m_sample % noteLength) / static_cast<double>(noteLength);
            m_phase[3] += kTunes[track][note] / kRate;
            // The note fades from full level to 0.3 of it, which separates repeated pitches.
            s += music * 0.12 * std::sin(kTau * m_phase[3]) * (1.0 - within * 0.7);
        }
        if (m_tapLeft > 0) {
            const double t = 1.0 - static_cast<double>(m_tapLeft) / (kRate / 25.0);
            s += m_mix.tapVolume * 0.3 * std::sin(kTau * 1200.0 * t / 25.0 * 40.0) * (1.0 - t);
            --m_tapLeft;
        }
        // With all volumes at 1, the parts could reach 0.125 + 0.5 + 0.24 + 0.12 + 0.3 = 1.285, so
        // the sum is limited.
        out[i] = static_cast<float>(std::clamp(s, -1.0, 1.0));
        ++m_sample;
    }
}

} // namespace fw::window
