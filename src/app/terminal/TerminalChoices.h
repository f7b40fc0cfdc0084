#pragma once

#include "app/terminal/ChoiceTags.h"
#include "app/view/Dialogs.h"
#include "app/view/UiModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw::platform {
class Engine;
}

namespace fw::terminal {

// The buttons and sliders a terminal player can reach now, with the keys that
// press them and the one the focus (Tab) rests on: the dialog's when one is up,
// else the scene's. Read again when stale, as a press may change the screen.
class TerminalChoices {
public:
    TerminalChoices(platform::Engine& engine, view::KeptReadings& kept, view::Dialogs& dialogs);

    // The choices on screen now; `ui` is the UI model when this frame has read it already.
    void refresh(const view::UiModel* ui = nullptr);
    void markStale() { m_stale = true; }

    void moveFocus(int by);
    void focus(const void* identity) { m_focus = identity; }
    void pressChoice(int index);
    void pressFocused() { pressChoice(focusIndex()); }
    // Enter: the focused choice, else the only one on screen.
    void pressFocusedOrOnly();
    void pressTag(char key);
    // Moves the focused slider; false when no slider has the focus.
    bool adjustFocused(int steps);
    // The Back button of the panel on top, if it has one.
    bool pressBack();

    const std::vector<view::Choice>& choices() const { return m_choices; }
    int focusIndex() const;
    // The key that presses a choice now ("[3]"), as the screen shows it.
    std::string choiceTag(int choice) const;
    // The same for an item of a read UI model, and whether the focus is on it.
    std::string itemTag(const view::UiModel& ui, const view::UiItem& item) const;
    bool itemFocused(const view::UiModel& ui, const view::UiItem& item) const;
    // The last objective given in this scene.
    const std::string& objective() const { return m_objective; }

private:
    void refreshIfStale();
    void noticeSceneLoad();

    platform::Engine& m_engine;
    view::KeptReadings& m_kept;
    view::Dialogs& m_dialogs;
    std::vector<view::Choice> m_choices;
    bool m_stale = true;
    ChoiceTags m_tags;
    const void* m_focus = nullptr;
    std::string m_objective;
    uint64_t m_sceneLoad = 0; // the scene load the tags and the objective belong to
};

} // namespace fw::terminal
