#pragma once

#include "menu/OptionHighlights.h"
#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class AudioSource;
class Button;
class Image;
class Slider;

// The menu's settings page: steering method (stored and saved at once),
// live music and sound-effect volumes, and the option highlight.
class SettingManagerMenu : public Behaviour {
public:
    SettingManagerMenu();

    std::vector<Button*> buttons;
    std::vector<Image*> buttonImages;
    AudioSource* targetAudioSource = nullptr;
    Slider* volumeSlider = nullptr;
    AudioSource* SFXtargetAudioSource = nullptr;
    Slider* SFXvolumeSlider = nullptr;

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
