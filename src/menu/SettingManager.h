#pragma once

#include "menu/OptionHighlights.h"
#include "platform/engine/Behaviour.h"

#include <vector>

namespace fw {

class Button;
class Image;

// A page of option buttons that highlights the last one pressed.
class SettingManager : public Behaviour {
public:
    SettingManager();

    std::vector<Button*> buttons;
    std::vector<Image*> buttonImages;

    void start() override;
    void OnButtonClicked(int index);

private:
    OptionHighlights m_highlights;
};

} // namespace fw
