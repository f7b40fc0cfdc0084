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

namespace {

// The operation of the steering button that stores each method.
const char* operationStoring(const std::string& method) {
    // The reverse of what Buttons, Tilt and Steering store, so both sides must change together.
    // Any other text falls back to Steering.
    if (method == "TouchScreen") {
        return "Buttons";
    }
    if (method == "Gyro") {
        return "Tilt";
    }
    return "Steering";
}

} // namespace

void SettingManagerMenu::start() {
    // Lights the first option, which stays lit if no button below is bound to the wanted
    // operation.
    m_highlights.setUp(*this, buttons, buttonImages);
    // The highlight says which method is in use: the stored one, not always the first.
    const std::string wanted = operationStoring(read(prefs(), keys::Control));
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) {
            continue;
        }
        for (const platform::Binding& binding : buttons[i]->onClick.bindings()) {
            // Another object may have an operation of the same name, so the target is compared
            // too.
            if (binding.target == this && binding.operation == wanted) {
                m_highlights.select(static_cast<int>(i));
            }
        }
    }
    // Each slider starts at its source's volume and from then on drives it.
    if (volumeSlider && targetAudioSource) {
        // Set before the binding below, so this first value does not come back through SetVolume.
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
    // Kept for the next scene and the next launch, as the music's volume is.
    write(prefs(), keys::SoundVolume, value);
}

void SettingManagerMenu::storeControl(const char* method) {
    write(prefs(), keys::Control, method);
    // Saved at once, so the choice does not depend on a later save.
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
