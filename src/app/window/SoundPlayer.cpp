#include "app/window/SoundPlayer.h"

#include "app/view/SceneQueries.h"
#include "app/view/SoundLevels.h"
#include "app/window/WindowFrontEnd.h"
#include "platform/render/Render.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fw::window {

namespace {

constexpr int kRate = 44100;
constexpr double kTau = 6.283185307179586;

constexpr double kTapHz = 1200.0;
constexpr int kTapSamples = kRate / 25; // 40 ms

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
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (m_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(m_device, 0);
}

SoundPlayer::~SoundPlayer() {
    if (m_device != 0) {
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SoundPlayer::update(const platform::Engine& engine, const WindowFrontEnd& frontEnd) {
    if (m_device == 0) {
        return;
    }
    const view::SoundLevels levels = view::readSoundLevels(engine);
    bool tap = frontEnd.taps() != m_frontEndTaps;
    m_frontEndTaps = frontEnd.taps();
    float tapVolume = levels.tapVolume;
    std::unordered_map<const void*, int> seen;
    view::forEachActiveObject(engine, [&](platform::SceneObject& object) {
        for (platform::AudioSource* source : object.getComponents<platform::AudioSource>()) {
            seen[source] = source->playCount();
            if (source->loop || !source->isPlaying() || source->clip == "button_tap") {
                continue;
            }
            if (auto it = m_plays.find(source); it == m_plays.end() || it->second != source->playCount()) {
                tap = true; // a one-shot clip played this frame
                tapVolume = source->mute ? 0.0f : source->volume;
            }
        }
    });
    m_plays = std::move(seen);
    m_mix.engineSpeed = levels.engineSpeed;
    m_mix.engineVolume = levels.engineVolume;
    // Held on screen, the horn sounds at once, at its source's volume.
    m_mix.hornVolume = levels.hornPlaying || frontEnd.hornHeld() ? levels.hornVolume : 0.0f;
    m_mix.trainVolume = levels.trainVolume;
    m_mix.musicVolume = levels.musicVolume;
    m_mix.musicScore = view::MusicScore(levels.musicClip);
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
    const float engineVolume = m_mix.engineVolume, speed = m_mix.engineSpeed;
    const float horn = m_mix.hornVolume, train = m_mix.trainVolume, music = m_mix.musicVolume;
    const view::MusicScore score = m_mix.musicScore;
    const int taps = m_mix.taps;
    if (taps != m_tapsPlayed) {
        m_tapsPlayed = taps;
        m_tapLeft = kTapSamples;
    }
    const double engineHz = 45.0 + speed * 9.0;
    const auto noteLength = static_cast<int64_t>(kRate * view::MusicScore::kNoteSeconds);
    for (int i = 0; i < frames; ++i) {
        double s = 0;
        if (engineVolume > 0) {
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
            const int note = static_cast<int>(m_sample / noteLength);
            const double within =
                static_cast<double>(m_sample % noteLength) / static_cast<double>(noteLength);
            m_phase[3] += score.melodyHz(note) / kRate;
            m_phase[4] += score.bassHz(note) / kRate;
            const double lead = score.melodyHz(note) > 0 ? std::sin(kTau * m_phase[3]) * (1.0 - within * 0.7) : 0.0;
            s += music * (0.12 * lead + 0.06 * std::sin(kTau * m_phase[4]));
        }
        if (m_tapLeft > 0) {
            const double t = 1.0 - static_cast<double>(m_tapLeft) / kTapSamples;
            m_phase[5] += kTapHz / kRate;
            s += m_mix.tapVolume * 0.3 * std::sin(kTau * m_phase[5]) * (1.0 - t);
            --m_tapLeft;
        }
        out[i] = static_cast<float>(std::clamp(s, -1.0, 1.0));
        ++m_sample;
    }
}

} // namespace fw::window
