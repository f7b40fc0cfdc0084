/*
 * Looks up the audio source once at start and plays the clip at m_currentIndex, then steps through
 * the list each time NextTrack is called.
 */
#include "menu/FarmingMusic.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Render.h"

namespace fw {

FarmingMusic::FarmingMusic() : platform::Behaviour("FarmingMusic") {
    operation("NextTrack", &FarmingMusic::NextTrack);
}

void FarmingMusic::start() {
    m_audioSource = object().getComponent<platform::AudioSource>();
    if (!m_audioSource) {
        log().warning("FarmingMusic on '" + object().name() + "' has no audio source to play on");
    }
    if (!musicClips.empty()) {
        PlayMusic(m_currentIndex);
    }
}

void FarmingMusic::NextTrack() {
    // Without clips there is no next track.
    if (musicClips.empty()) {
        log().warning("FarmingMusic has no music clips");
        return;
    }
    // Wraps after the last clip: with 3 clips, index 2 goes to (2 + 1) % 3 = 0. The empty check
    // above keeps the divisor from being zero. The index moves on even when there is no audio
    // source to play it.
    m_currentIndex = (m_currentIndex + 1) % static_cast<int>(musicClips.size());
    PlayMusic(m_currentIndex);
}

void FarmingMusic::PlayMusic(int index) {
    if (!m_audioSource || index < 0 || static_cast<size_t>(index) >= musicClips.size()) {
        return;
    }
    m_audioSource->clip = musicClips[static_cast<size_t>(index)];
    m_audioSource->play();
}

} // namespace fw
