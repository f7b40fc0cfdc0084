#include "menu/SettingManagerMenu.h"

#include "common/StoredKeys.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"

namespace fw {

SettingManagerMenu::SettingManagerMenu() : platform::Behaviour("SettingManagerMenu") {
    operation("OnButtonClicked", &SettingManagerMenu::OnButtonClicked);
    operation("SetVolume", &SettingManagerMenu::SetVolume);
    operation("SFXSetVolume", &SettingManagerMenu::SFXSetVolume);
    operation("Steering", &SettingManagerMenu::Steering);
    operation("Buttons", &SettingManagerMenu::Buttons);
    operation("Tilt", &SettingManagerMenu::Tilt);
}

void SettingManagerMenu::start() {
    m_highlights.setUp(*this, buttons, buttonImages);
    // Each slider starts at its source's volume and from then on drives it.
    if (volumeSlider && targetAudioSource) {
        volumeSlider->setValue(targetAudioSource->volume);
    }
    if (volumeSlider) {
        volumeSlider->onValueChanged.bind(*this, "SetVolume");
    }
    if (SFXvolumeSlider && SFXtargetAudioSource) {
        SFXvolumeSlider->setValue(SFXtargetAudioSource->volume);
    }
    if (SFXvolumeSlider) {
        SFXvolumeSlider->onValueChanged.bind(*this, "SFXSetVolume");
    }
}

void SettingManagerMenu::OnButtonClicked(int index) {
    m_highlights.select(index);
}

void SettingManagerMenu::SetVolume(float value) {
    if (targetAudioSource) {
        targetAudioSource->volume = value;
    }
}

void SettingManagerMenu::SFXSetVolume(float value) {
    if (SFXtargetAudioSource) {
        SFXtargetAudioSource->volume = value;
    }
}

void SettingManagerMenu::storeControl(const char* method) {
    write(prefs(), keys::Control, method);
    prefs().save();
}

void SettingManagerMenu::Steering() {
    storeControl("SteeringWheel");
}
void SettingManagerMenu::Buttons() {
    storeControl("TouchScreen");
}
void SettingManagerMenu::Tilt() {
    storeControl("Gyro");
}

} // namespace fw
