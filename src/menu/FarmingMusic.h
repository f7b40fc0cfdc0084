#pragma once

#include "platform/engine/Behaviour.h"

#include <string>
#include <vector>

namespace fw {

class AudioSource;

// Plays a list of music clips on the audio source of its own object.
class FarmingMusic : public Behaviour {
public:
    FarmingMusic();

    std::vector<std::string> musicClips;

    void start() override;
    void NextTrack();

    int currentIndex() const { return m_currentIndex; }

private:
    void PlayMusic(int index);

    AudioSource* m_audioSource = nullptr;
    int m_currentIndex = 0;
};

} // namespace fw
