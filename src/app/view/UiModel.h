#pragma once

#include "platform/engine/Engine.h"

#include <functional>
#include <string>
#include <vector>

namespace fw::view {

class KeptReadings;

// Something the player can press (a button) or move (a slider) now, in the
// order shown on screen.
struct Choice {
    std::string label;
    std::function<void()> press;     // buttons
    std::function<void(int)> adjust; // sliders: moves the value by whole steps (a tenth of the range)
    const void* identity = nullptr;  // keeps the focus on it from frame to frame
    const void* panel = nullptr;     // the panel it sits in (its UiSection's identity), null on the HUD
    std::string confirm;             // a question to ask before pressing (spending coins), or empty
};

struct UiItem {
    enum class Kind { Line, Bar, Button };
    Kind kind = Kind::Line;
    std::string text;  // the line, the bar's label or the button's label
    float fill = 0.0f; // bars: 0..1
    std::string value; // bars: "42%" or "3/10"
    int choice = -1;   // buttons that can be pressed, sliders that can be moved: index into UiModel::choices
    bool locked = false;
    bool selected = false; // buttons: the option shown as chosen (a highlight on it)
};

// A panel on screen (an active "...Panel" object), or the loose HUD when
// `panel` is false. The title is the panel's own title text when it has one.
struct UiSection {
    std::string title;
    bool panel = false;
    std::vector<UiItem> items;
    const void* identity = nullptr; // the panel's object; the same while it stays up
    // A panel that brings its own camera (the garage's) shows the world beside
    // it: a face puts it to one side, clear of what the camera looks at.
    bool besideWorld = false;
};

struct UiModel {
    UiSection hud;
    std::vector<UiSection> panels;
    // Panel buttons first (the topmost panel's), then the HUD's; while a panel
    // is up the HUD's buttons are shown but not live, and are no choices.
    std::vector<Choice> choices;
    // The level's objective as the player was given it (the whole line, even
    // while it is still being typed out); empty when none is on screen.
    std::string objective;
};

// Reads what the scene's user interface shows: texts, sliders, fill images and
// buttons, grouped by the panel they sit in, in the words a player reads.
UiModel readUi(const platform::Engine& engine, KeptReadings& kept);

// "LevelCompletePanel" -> "Level Complete".
std::string panelTitle(const std::string& objectName);

} // namespace fw::view
