/*
 * Keeps at most one image of a group lit. setUp remembers the owner and its image list, lights
 * entry 0 and binds each button to the owner's OnButtonClicked with the button's index. The owner
 * passes that index on to select, which switches all images off and then one on.
 */
#include "menu/OptionHighlights.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Widgets.h"

#include <string>

namespace fw {

void OptionHighlights::setUp(platform::Behaviour& owner, const std::vector<platform::Button*>& buttons,
                             const std::vector<platform::Image*>& highlights) {
    m_owner = &owner;
    // Only the address is kept, so the vector has to outlive this object; callers pass a member of
    // their own.
    m_highlights = &highlights;
    if (buttons.size() != highlights.size()) {
        owner.log().warning(std::string(owner.typeName()) + ": " + std::to_string(buttons.size()) +
                            " buttons but " + std::to_string(highlights.size()) + " highlights");
    }
    select(0);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) {
            // Through the owner's named operation, so a destroyed owner is skipped.
            buttons[i]->onClick.bind(owner, "OnButtonClicked", platform::OpArg{static_cast<int>(i)});
        }
    }
}

void OptionHighlights::select(int index) const {
    // Before setUp there is no list, and select does nothing.
    if (!m_highlights) {
        return;
    }
    for (platform::Image* image : *m_highlights) {
        if (image) {
            image->object().setActive(false);
        }
    }
    if (index >= 0 && static_cast<size_t>(index) < m_highlights->size()) {
        if (platform::Image* image = (*m_highlights)[static_cast<size_t>(index)]) {
            image->object().setActive(true);
        }
    } else if (m_owner) {
        m_owner->log().warning(std::string(m_owner->typeName()) + ": no highlight " + std::to_string(index));
    }
}

} // namespace fw
