/*
 * Holds the choices a player can press or adjust at the moment and turns focus moves, key presses
 * and Back into calls on them. Input methods first reread the list if it is stale, then find their
 * choice by position or identity; presses all go through one method, which sets the focus and asks
 * for confirmation where needed. The focus is kept as an identity, not an index, so it stays with
 * its button when the list is read again.
 */
#include "app/terminal/TerminalChoices.h"

#include "platform/engine/Engine.h"

#include <algorithm>

namespace fw::terminal {

namespace {
constexpr const char* kBackLabel = "Back";
using Overlay = view::Dialogs::Overlay;
} // namespace

TerminalChoices::TerminalChoices(platform::Engine& engine, view::KeptReadings& kept, view::Dialogs& dialogs)
    : m_engine(engine), m_kept(kept), m_dialogs(dialogs) {}

void TerminalChoices::refresh(const view::UiModel* ui) {
    m_stale = false;
    // The tags are left as they are while a dialog is up, so the scene's buttons have the same
    // keys once it closes.
    if (m_dialogs.overlay() != Overlay::None) {
        m_choices = m_dialogs.choices();
        return;
    }
    // Comes before the tags are updated: clearing them afterwards would wipe the keys just bound.
    noticeSceneLoad();
    // The frame's own read of the UI when the caller has one, so it is read once.
    view::UiModel fresh;
    const view::UiModel& read = ui ? *ui : (fresh = view::readUi(m_engine, m_kept));
    m_tags.update(read);
    if (!read.objective.empty()) {
        m_objective = read.objective;
    }
    m_choices = read.choices;
}

void TerminalChoices::refreshIfStale() {
    if (m_stale) {
        refresh();
    }
}

// Keys and the objective belong to the scene they were seen in.
void TerminalChoices::noticeSceneLoad() {
    uint64_t load = m_engine.scenes().loadCount();
    if (load != m_sceneLoad) {
        m_sceneLoad = load;
        m_tags.clear();
        m_objective.clear();
    }
}

int TerminalChoices::focusIndex() const {
    for (size_t i = 0; i < m_choices.size(); ++i) {
        if (m_choices[i].identity == m_focus) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TerminalChoices::moveFocus(int by) {
    refreshIfStale();
    if (m_choices.empty()) {
        return;
    }
    int count = static_cast<int>(m_choices.size());
    int index = focusIndex();
    // With nothing focused, forwards starts at the first choice and backwards at the last.
    // Otherwise it wraps; adding count keeps the remainder from being negative, so with 4 choices
    // index 0 moved by -1 gives (-1 + 4) % 4 = 3.
    index = index < 0 ? (by > 0 ? 0 : count - 1) : ((index + by) % count + count) % count;
    m_focus = m_choices[static_cast<size_t>(index)].identity;
}

void TerminalChoices::pressChoice(int index) {
    refreshIfStale();
    if (index < 0 || index >= static_cast<int>(m_choices.size())) {
        return;
    }
    // Copy first: a press may change the screen the list was read from.
    view::Choice choice = m_choices[static_cast<size_t>(index)];
    m_focus = choice.identity;
    m_stale = true;
    if (!choice.press) {
        return; // a slider: focused now, the arrows move it
    }
    // Asks only when no dialog is up, so that a dialog's own answer is pressed straight away.
    if (!choice.confirm.empty() && m_dialogs.overlay() == Overlay::None) {
        m_dialogs.askToConfirm(std::move(choice));
        m_focus = m_dialogs.cancelIdentity();
        return;
    }
    choice.press();
}

void TerminalChoices::pressFocusedOrOnly() {
    refreshIfStale();
    // A focused choice wins; without one a lone choice gives index 0, and otherwise -1 remains,
    // which pressChoice ignores.
    pressChoice(std::max(focusIndex(), m_choices.size() == 1 ? 0 : -1));
}

void TerminalChoices::pressTag(char key) {
    refreshIfStale();
    const void* identity = m_tags.choiceOf(key);
    // A key may be bound to a choice that is hidden for now; it is then not in the list and the
    // press does nothing.
    for (size_t i = 0; identity && i < m_choices.size(); ++i) {
        if (m_choices[i].identity == identity) {
            pressChoice(static_cast<int>(i));
            return;
        }
    }
}

bool TerminalChoices::adjustFocused(int steps) {
    refreshIfStale();
    int index = focusIndex();
    if (index < 0 || !m_choices[static_cast<size_t>(index)].adjust) {
        return false;
    }
    m_choices[static_cast<size_t>(index)].adjust(steps);
    m_stale = true;
    return true;
}

bool TerminalChoices::pressBack() {
    refreshIfStale();
    for (size_t i = 0; i < m_choices.size(); ++i) {
        // The first choice's panel counts as the one on top; stopping where it ends keeps a Back
        // button beneath from being pressed.
        if (m_choices[i].panel != m_choices.front().panel) {
            break;
        }
        if (m_choices[i].label == kBackLabel) {
            pressChoice(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

std::string TerminalChoices::choiceTag(int choice) const {
    if (choice < 0 || choice >= static_cast<int>(m_choices.size())) {
        return "[ ]";
    }
    switch (m_dialogs.overlay()) {
    case Overlay::None:
        break;
    case Overlay::Confirm:
    case Overlay::Quit:
        // A question's two answers are its keys.
        return choice == 0 ? "[y]" : "[n]";
    default:
        // Numbered as the digit keys are read: index 0 shows [1], index 9 shows [0], and from
        // index 10 on a choice has no digit.
        return choice < 10 ? "[" + std::to_string((choice + 1) % 10) + "]" : "[Tab]";
    }
    if (char key = m_tags.keyOf(m_choices[static_cast<size_t>(choice)].identity)) {
        return "[" + std::string(1, key) + "]";
    }
    // Every key is taken: Tab moves the focus there, Enter presses.
    return "[Tab]";
}

std::string TerminalChoices::itemTag(const view::UiModel& ui, const view::UiItem& item) const {
    if (item.choice < 0 || item.choice >= static_cast<int>(ui.choices.size())) {
        // A HUD button pressed and on its way off screen shows as pressed, its key kept from others.
        return m_tags.leavingKeyOf(item.text) ? "[*]" : "[ ]";
    }
    // The index belongs to the model passed in, so the identity is looked up there, not in
    // m_choices.
    if (char key = m_tags.keyOf(ui.choices[static_cast<size_t>(item.choice)].identity)) {
        return "[" + std::string(1, key) + "]";
    }
    return "[Tab]";
}

bool TerminalChoices::itemFocused(const view::UiModel& ui, const view::UiItem& item) const {
    return item.choice >= 0 && item.choice < static_cast<int>(ui.choices.size()) &&
           ui.choices[static_cast<size_t>(item.choice)].identity == m_focus;
}

} // namespace fw::terminal
