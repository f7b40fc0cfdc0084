#pragma once

#include <vector>

namespace fw {

namespace platform {
class Behaviour;
class Button;
class Image;
} // namespace platform

// A group of option buttons of which the last one pressed is highlighted: it
// starts on the first option, and each button moves the highlight to itself.
class OptionHighlights {
public:
    void setUp(platform::Behaviour& owner, const std::vector<platform::Button*>& buttons,
               const std::vector<platform::Image*>& highlights);
    void select(int index) const;

private:
    platform::Behaviour* m_owner = nullptr;
    const std::vector<platform::Image*>* m_highlights = nullptr;
};

} // namespace fw
