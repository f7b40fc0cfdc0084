#pragma once

#include <vector>

namespace fw {

class Behaviour;
class Button;
class Image;

// A group of option buttons of which the last one pressed is highlighted: it
// starts on the first option, and each button moves the highlight to itself.
class OptionHighlights {
public:
    void setUp(Behaviour& owner, const std::vector<Button*>& buttons, const std::vector<Image*>& highlights);
    void select(int index) const;

private:
    Behaviour* m_owner = nullptr;
    const std::vector<Image*>* m_highlights = nullptr;
};

} // namespace fw
