#pragma once

#include "app/view/UiModel.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw::view {

// A rectangle in a face's own units (pixels of the layout, or terminal cells).
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float right() const { return x + w; }
    float bottom() const { return y + h; }
    bool overlaps(const Box& other) const;
    bool within(const Box& outer) const;
};

// How a face measures text and spaces what it draws, in its own units.
struct LayoutStyle {
    std::function<float(std::string_view)> textWidth; // at full size
    std::function<std::string(const UiItem&)> buttonText; // what a button shows; its label by default
    float lineHeight = 1;
    float lineGap = 0;        // after a text line
    float buttonHeight = 1;   // a button with one line of label
    float buttonPadding = 0;  // around its label, left and right together
    float lockMark = 0;       // taken by the padlock on a locked button
    float gap = 0;            // between the buttons of a row
    float rowGap = 0;         // between rows
    float barHeight = 1;      // a bar or slider with its label
    float minTextScale = 1;   // how far a label may shrink before it wraps to two lines
    bool spanRows = true;     // a row's spare width shared out among its buttons
};

struct PlacedItem {
    size_t item = 0;                // index into the section's items
    Box box;                        // from the content's top left
    std::vector<std::string> lines; // the text as drawn: a button's one or two lines, a text's wrapped lines
    float textScale = 1;
    bool fits = true; // its text fits its box at its scale
};

// A panel's items laid out across a width: texts wrapped, buttons in rows,
// each as wide as its label (a row's spare width shared out), a label too long
// for the panel shrunk a little or wrapped to two lines.
struct PanelLayout {
    std::vector<PlacedItem> items;
    float height = 0;
};

PanelLayout layoutPanel(const UiSection& section, float width, const LayoutStyle& style);

// Words wrapped to lines no wider than `width`; a word too long for a line of
// its own is broken where it must, so no text runs past the width.
std::vector<std::string> wrapWords(std::string_view text, float width,
                                   const std::function<float(std::string_view)>& measure);

// The panels on screen as cards: their place and their content's layout.
struct CardStyle {
    float maxWidth = 0;   // a card's widest
    float margin = 0;     // around the cards, and between them
    float padding = 0;    // inside a card, left and right
    float bottomPadding = 0; // inside a card, under its content
    float titleHeight = 0; // a card's title band; none for an untitled card
    float untitledTop = 0; // the top padding of a card with no title
    bool sideBySide = true; // else stacked from the top
};

struct PanelCard {
    Box card;
    Box content; // where the layout's items go: add its x and y to theirs
    PanelLayout layout;
};

// `area` is the screen less what stands at its edges (banners, status lines).
std::vector<PanelCard> arrangePanels(const std::vector<UiSection>& panels, const Box& area,
                                     const CardStyle& card, const LayoutStyle& style);

// The loose HUD of a level, laid out by the graphical faces: the progress bars
// across the top centre, the texts down the left (beside the bars, never under
// them), the buttons down the right, each as wide as its label. `badgeHeight`
// is kept free at the top left for the level and coin badges.
struct HudStyle {
    float margin = 14;
    float badgeHeight = 52;
    float barWidth = 360;
    float textWidth = 560; // a text's widest
    float buttonMinWidth = 120;
    float buttonGap = 10;
};

// Returns the HUD's items in place on `area`, in the order of the section's items.
std::vector<PlacedItem> arrangeHud(const UiSection& hud, const Box& area, const HudStyle& hudStyle,
                                   const LayoutStyle& style);

} // namespace fw::view
