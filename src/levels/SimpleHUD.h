#pragma once

#include "platform/engine/Behaviour.h"

#include <string>

namespace fw {

namespace platform {
class Text;
} // namespace platform

// Types the text of the text widget on its own object one character at a time,
// from the empty string, each time the object is shown.
class SimpleHUD : public platform::Behaviour {
public:
    SimpleHUD();

    std::string fullText; // the widget's text as authored, captured when created
    float delay = 0.05f;  // seconds of scaled time between two steps
    int i = 0;            // 16-bit text units shown

    void awake() override;
    void onEnable() override;

private:
    platform::Sequence TypeText();

    platform::Text* m_text = nullptr;
};

} // namespace fw
