#pragma once

#include "app/view/UiModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw::terminal {

// The keys that press the choices on screen: the digits, then the letters the
// game does not use for anything else. A key, once given to a choice, stays
// with it while the choice's panel is up, even while the choice itself is
// hidden: after a page changes (the next tractor in the garage) a key pressed
// again presses the same button or nothing, never the one that took its
// place. A panel opened over another leaves the keys of the one beneath alone.
// A new choice takes the first free key. HUD choices keep theirs while shown,
// also while a pressed one is on its way off screen (shown, no longer live), and
// a HUD button gets the key its label had before, level after level.
class ChoiceTags {
public:
    static constexpr std::string_view kKeys = "1234567890bcefgijklnortuvyz";

    // Binds the choices of a freshly read model: keeps what is bound, drops the
    // keys of panels no longer up, and gives free keys to new choices.
    void update(const view::UiModel& model);
    // Forget every binding (a new scene); the HUD's keys by label are kept.
    void clear() { m_bindings.clear(); }

    // The key of a HUD button shown but no longer live (pressed, leaving), or 0.
    char leavingKeyOf(const std::string& label) const;

    // The key bound to a choice, or 0 when none is free for it.
    char keyOf(const void* identity) const;
    // The choice a key is bound to, or null.
    const void* choiceOf(char key) const;

    static bool isTagKey(char key) { return kKeys.find(key) != std::string_view::npos; }

private:
    struct Binding {
        const void* identity;
        const void* panel; // null: a HUD choice
        char key;
        std::string label;
        bool leaving = false; // a HUD button still shown, no longer live
    };
    char freeKeyFor(const view::Choice& choice) const;

    std::vector<Binding> m_bindings;
    std::vector<std::pair<std::string, char>> m_hudKeys; // the key each HUD label had last
};

} // namespace fw::terminal
