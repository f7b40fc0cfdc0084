/*
 * Plays the game's sounds through an SDL audio device. Update, called by the game, works out what
 * should be heard and stores it in m_mix; SDL's audio thread calls fill, which copies m_mix and
 * has the synthesiser render a block. Without a device the player stays silent and update does
 * nothing.
 */
#include "app/window/SoundPlayer.h"

#include "app/window/WindowFrontEnd.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace fw::window {

namespace {

constexpr int kRate = 44100;

// Whether there is anything to play sound on: a sound card, a sound server, or
// a driver the user chose. Without one, asking the audio libraries only fills
// the terminal with their complaints.
bool somewhereToPlay() {
    // Being set is enough, even to an empty value.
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

SoundPlayer::SoundPlayer() : m_synth(kRate) {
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
    // No format changes are allowed, so SDL converts as needed and the callback still gets mono
    // floats at kRate. A block of 1024 frames lasts about 23 ms.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (m_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused; callbacks begin here.
    SDL_PauseAudioDevice(m_device, 0);
}

SoundPlayer::~SoundPlayer() {
    if (m_device != 0) {
        // Closing the device ends the callbacks, which use this object, before its members are
        // destroyed.
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SoundPlayer::update(const platform::Engine& engine, const WindowFrontEnd& frontEnd) {
    if (m_device == 0) {
        return;
    }
    const view::SoundMix& heard = m_cue.listen(engine, frontEnd.taps(), frontEnd.hornHeld());
    m_mix.engineSpeed = heard.engineSpeed;
    m_mix.engineVolume = heard.engineVolume;
    m_mix.hornVolume = heard.hornVolume;
    m_mix.trainVolume = heard.trainVolume;
    m_mix.musicVolume = heard.musicVolume;
    m_mix.musicScore = heard.musicScore;
    m_mix.tapVolume = heard.tapVolume;
    // Stored after tapVolume, while synthesise reads taps first; keep the two orders opposite.
    m_mix.taps = heard.taps;
}

void SoundPlayer::fill(void* self, uint8_t* stream, int bytes) {
    // With one float per frame, 4096 bytes make 1024 frames.
    static_cast<SoundPlayer*>(self)->synthesise(reinterpret_cast<float*>(stream),
                                                bytes / static_cast<int>(sizeof(float)));
}

void SoundPlayer::synthesise(float* out, int frames) {
    view::SoundMix mix;
    mix.engineSpeed = m_mix.engineSpeed;
    mix.engineVolume = m_mix.engineVolume;
    mix.hornVolume = m_mix.hornVolume;
    mix.trainVolume = m_mix.trainVolume;
    mix.musicVolume = m_mix.musicVolume;
    mix.musicScore = m_mix.musicScore;
    mix.taps = m_mix.taps;
    mix.tapVolume = m_mix.tapVolume;
    m_synth.synthesise(mix, out, frames);
}

} // namespace fw::window
