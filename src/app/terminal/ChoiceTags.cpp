/*
 * Ties choices on screen to keys and carries the list from one reading of the UI to the next.
 * update() first removes the bindings that have lapsed and then serves new choices in the model's
 * order, so a freed key can be given out again in the same call. The two lookups search that list
 * in either direction.
 */
#include "app/terminal/ChoiceTags.h"

#include <algorithm>

namespace fw::terminal {

void ChoiceTags::update(const view::UiModel& model) {
    auto shown = [&](const void* identity) {
        return std::any_of(model.choices.begin(), model.choices.end(),
                           [&](const view::Choice& c) { return c.identity == identity; });
    };
    auto panelUp = [&](const void* panel) {
        return std::any_of(model.panels.begin(), model.panels.end(),
                           [&](const view::UiSection& s) { return s.identity == panel; });
    };
    std::erase_if(m_bindings,
                  [&](const Binding& b) { return b.panel ? !panelUp(b.panel) : !shown(b.identity); });
    for (const view::Choice& choice : model.choices) {
        if (keyOf(choice.identity) != 0) {
            continue;
        }
        // With 1 and 3 taken, a new choice gets 2. When no key is left the loop ends without a
        // binding, and keyOf() gives 0 for that choice.
        for (char key : kKeys) {
            if (!choiceOf(key)) {
                m_bindings.push_back({choice.identity, choice.panel, key});
                break;
            }
        }
    }
}

char ChoiceTags::keyOf(const void* identity) const {
    for (const Binding& b : m_bindings) {
        if (b.identity == identity) {
            return b.key;
        }
    }
    return 0;
}

const void* ChoiceTags::choiceOf(char key) const {
    for (const Binding& b : m_bindings) {
        if (b.key == key) {
            return b.identity;
        }
    }
    return nullptr;
}

} // namespace fw::terminal
