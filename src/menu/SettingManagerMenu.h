#pragma once

#include "menu/OptionHighlights.h"
#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class AudioSource;
class Button;
class Image;
class Slider;
} // namespace platform

// The menu's settings page: steering method (stored and saved at once),
// music and sound-effect volumes (applied live, the sound volume stored as it
// moves), and the option highlight.
class SettingManagerMenu : public platform::Behaviour {
public:
    SettingManagerMenu();

    std::vector<platform::Button*> buttons;
    std::vector<platform::Image*> buttonImages;
    platform::AudioSource* targetAudioSource = nullptr;
    platform::Slider* volumeSlider = nullptr;
    platform::AudioSource* SFXtargetAudioSource = nullptr;
    platform::Slider* SFXvolumeSlider = nullptr;

    void start() override;

    void OnButtonClicked(int index);
    void SetVolume(float value);
    void SFXSetVolume(float value);
    void Steering();
    void Buttons();
    void Tilt();

private:
    void storeControl(const char* method);

    OptionHighlights m_highlights;
};

} // namespace fw
