/*
 * Binds keys to the choices on screen and brings the bindings up to date with each UI model it is
 * given. An update first marks HUD buttons on their way out, then drops bindings whose panel or
 * button is gone, and last gives keys to choices that have none, so a key freed in one update can
 * be handed out in the same one. A second list, of the last key per HUD label, outlives the
 * bindings and steers later picks.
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
    auto onHudNotLive = [&](const std::string& label) {
        return std::any_of(model.hud.items.begin(), model.hud.items.end(), [&](const view::UiItem& item) {
            return item.kind == view::UiItem::Kind::Button && item.choice < 0 && item.text == label;
        });
    };
    // Runs before the erase, which spares leaving buttons: their identity is gone from the
    // choices, and only the label still ties them to what the HUD shows. The flag is worked out
    // anew each time, so the binding goes once the label does.
    for (Binding& b : m_bindings) {
        b.leaving = !b.panel && !shown(b.identity) && onHudNotLive(b.label);
    }
    std::erase_if(m_bindings, [&](const Binding& b) {
        return b.panel ? !panelUp(b.panel) : !shown(b.identity) && !b.leaving;
    });
    for (const view::Choice& choice : model.choices) {
        if (keyOf(choice.identity) != 0) {
            continue;
        }
        if (char key = freeKeyFor(choice)) {
            m_bindings.push_back({choice.identity, choice.panel, key, choice.label});
            if (!choice.panel) {
                // One entry per label: without the erase, a label moved to another key would go on
                // claiming its old one.
                std::erase_if(m_hudKeys, [&](const auto& entry) { return entry.first == choice.label; });
                m_hudKeys.emplace_back(choice.label, key);
            }
        }
    }
}

// A HUD button takes the key its label had before when that key is free, else
// the first free key no other HUD label had, so that it takes none of theirs;
// a panel's choice takes the first free key.
char ChoiceTags::freeKeyFor(const view::Choice& choice) const {
    auto heldByOtherHudLabel = [&](char key) {
        return std::any_of(m_hudKeys.begin(), m_hudKeys.end(),
                           [&](const auto& entry) { return entry.second == key && entry.first != choice.label; });
    };
    if (!choice.panel) {
        for (const auto& [label, key] : m_hudKeys) {
            if (label == choice.label && !choiceOf(key)) {
                return key;
            }
        }
        // If two other labels last had 1 and 2, a new label gets 3 even while 1 and 2 are free.
        for (char key : kKeys) {
            if (!choiceOf(key) && !heldByOtherHudLabel(key)) {
                return key;
            }
        }
    }
    for (char key : kKeys) {
        if (!choiceOf(key)) {
            return key;
        }
    }
    return 0;
}

char ChoiceTags::leavingKeyOf(const std::string& label) const {
    for (const Binding& b : m_bindings) {
        if (b.leaving && b.label == label) {
            return b.key;
        }
    }
    return 0;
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
