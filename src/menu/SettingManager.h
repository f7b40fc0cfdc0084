#pragma once

#include "menu/OptionHighlights.h"
#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

namespace platform {
class Button;
class Image;
} // namespace platform

// A page of option buttons that highlights the last one pressed.
class SettingManager : public platform::Behaviour {
public:
    SettingManager();

    std::vector<platform::Button*> buttons;
    std::vector<platform::Image*> buttonImages;

    void start() override;
    void OnButtonClicked(int index);

private:
    OptionHighlights m_highlights;
};

} // namespace fw
