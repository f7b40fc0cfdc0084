#pragma once

#include "platform/engine/Behaviour.h"

#include <string>
#include <vector>

namespace fw {

namespace platform {
class AudioSource;
} // namespace platform

// Plays a list of music clips on the audio source of its own object.
class FarmingMusic : public platform::Behaviour {
public:
    FarmingMusic();

    std::vector<std::string> musicClips;

    void start() override;
    void NextTrack();

    int currentIndex() const { return m_currentIndex; }

private:
    void PlayMusic(int index);

    platform::AudioSource* m_audioSource = nullptr;
    int m_currentIndex = 0;
};

} // namespace fw
