#pragma once

#include "platform/engine/Engine.h"

#include <functional>
#include <string>
#include <vector>

namespace fw::view {

// Something the player can press now, in the order shown on screen.
struct Choice {
    std::string label;
    std::function<void()> press;
    const void* identity = nullptr; // keeps the focus on it from frame to frame
};

struct UiItem {
    enum class Kind { Line, Bar, Button };
    Kind kind = Kind::Line;
    std::string text;  // the line, the bar's label or the button's label
    float fill = 0.0f; // bars: 0..1
    std::string value; // bars: "42%" or "3/10"
    int choice = -1;   // buttons that can be pressed: index into UiModel::choices
    bool locked = false;
};

// A panel on screen (an active "...Panel" object), or the loose HUD when
// `panel` is false.
struct UiSection {
    std::string title;
    bool panel = false;
    std::vector<UiItem> items;
};

struct UiModel {
    UiSection hud;
    std::vector<UiSection> panels;
    std::vector<Choice> choices; // panel buttons first (the topmost panel's), then the HUD's
};

// Reads what the scene's user interface shows: texts, sliders, fill images and
// buttons, grouped by the panel they sit in.
UiModel readUi(const platform::Engine& engine);

// "LevelCompletePanel" -> "Level Complete".
std::string panelTitle(const std::string& objectName);

} // namespace fw::view
