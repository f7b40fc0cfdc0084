#pragma once

#include "app/view/PanelLayout.h"

#include <functional>
#include <string>

namespace fw::terminal {

// The terminal lays panels out in character cells: a label is as wide as its
// characters, a button row is one line, buttons stand two cells apart, and a
// panel is a box of at most 60 columns inside, stacked from the top.
constexpr int kMinColumns = 80;
constexpr int kMinRows = 24;

// A button's text as the terminal shows it: its key tag first ("[b]"), then its
// label and what it is ("(locked)", "(chosen)").
std::string terminalButtonText(const std::string& tag, const view::UiItem& item);

// `tagOf` gives a button's tag.
view::LayoutStyle terminalPanelStyle(std::function<std::string(const view::UiItem&)> tagOf);
view::CardStyle terminalPanelCards(int columns);

} // namespace fw::terminal
