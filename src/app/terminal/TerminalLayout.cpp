/*
 * Gives the shared panel layout its terminal measures, with one unit to a character cell, and
 * builds the button text that both this layout and the painter use.
 */
#include "app/terminal/TerminalLayout.h"

#include <algorithm>

namespace fw::terminal {

std::string terminalButtonText(const std::string& tag, const view::UiItem& item) {
    std::string text = tag + " " + item.text;
    if (item.locked) {
        text += " (locked)";
    }
    if (item.selected) {
        text += " (chosen)";
    }
    return text;
}

view::LayoutStyle terminalPanelStyle(std::function<std::string(const view::UiItem&)> tagOf) {
    view::LayoutStyle style;
    style.textWidth = [](std::string_view text) { return static_cast<float>(text.size()); };
    // The style keeps its own copy of tagOf, but whatever tagOf captures by reference must outlive
    // the style.
    style.buttonText = [tagOf = std::move(tagOf)](const view::UiItem& item) {
        return terminalButtonText(tagOf(item), item);
    };
    style.lineHeight = 1;
    style.buttonHeight = 1;
    style.gap = 2;
    style.barHeight = 1;
    style.spanRows = false;
    return style;
}

// At 80 columns the card is 64 wide; at 40 it is 38, and 24 is the floor.
view::CardStyle terminalPanelCards(int columns) {
    view::CardStyle card;
    // Inside: 60 columns at most, 2 of border and blank on each side.
    card.maxWidth = static_cast<float>(std::max(24, std::min(columns - 2, 64)));
    card.margin = 1;
    card.padding = 2;
    card.bottomPadding = 1;
    card.titleHeight = 1;
    card.untitledTop = 1;
    card.sideBySide = false;
    return card;
}

} // namespace fw::terminal
