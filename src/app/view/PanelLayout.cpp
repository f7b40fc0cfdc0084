/*
 * Turns sections of text, bars and buttons into placed boxes, using only the measures in the
 * styles it is given. arrangePanels() sizes the cards and has layoutPanel() fill each one, which
 * in turn calls wrapWords() for lines and placeButton() for buttons. The boxes from layoutPanel()
 * are relative to the panel's content, while cards and HUD items are placed in the coordinates of
 * the given area. arrangeHud() works apart from the panels. Nothing is kept between calls.
 */
#include "app/view/PanelLayout.h"

#include <algorithm>

namespace fw::view {

// Boxes that only share an edge do not overlap: 0 to 10 beside 10 to 20 is apart.
bool Box::overlaps(const Box& other) const {
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
}

bool Box::within(const Box& outer) const {
    constexpr float kSlack = 0.01f; // rounding of shared-out widths
    return x >= outer.x - kSlack && y >= outer.y - kSlack && right() <= outer.right() + kSlack &&
           bottom() <= outer.bottom() + kSlack;
}

// Fills each line with as many words as fit. At 10 a character and a width of 50, "go northwards"
// gives "go", "north" and "wards". An empty text gives no lines.
std::vector<std::string> wrapWords(std::string_view text, float width,
                                   const std::function<float(std::string_view)>& measure) {
    std::vector<std::string> lines;
    std::string current;
    auto breakLong = [&](std::string word) {
        // A word wider than a line: as many characters a line as fit, at least one.
        while (measure(word) > width && word.size() > 1) {
            // Starting at one character makes the word shrink on each pass, so the loop ends even
            // if the width holds no character at all.
            size_t take = 1;
            while (take < word.size() && measure(word.substr(0, take + 1)) <= width) {
                ++take;
            }
            lines.push_back(word.substr(0, take));
            word.erase(0, take);
        }
        return word;
    };
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        std::string word(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? text.size() : end + 1;
        // Two spaces in a row give an empty word; skipping it makes a run of spaces count as one.
        if (word.empty()) {
            continue;
        }
        std::string tried = current.empty() ? word : current + " " + word;
        if (measure(tried) <= width) {
            current = std::move(tried);
            continue;
        }
        if (!current.empty()) {
            lines.push_back(std::move(current));
        }
        // What is left of a broken word becomes the current line, so the next word can still join
        // it.
        current = breakLong(std::move(word));
    }
    if (!current.empty()) {
        lines.push_back(std::move(current));
    }
    return lines;
}

namespace {

// A label as one line, or split at the space that leaves its longer half shortest.
std::vector<std::string> bestTwoLines(const std::string& label, const LayoutStyle& style) {
    std::vector<std::string> best{label};
    float bestWidth = style.textWidth(label);
    for (size_t at = label.find(' '); at != std::string::npos; at = label.find(' ', at + 1)) {
        std::string first = label.substr(0, at), second = label.substr(at + 1);
        float widest = std::max(style.textWidth(first), style.textWidth(second));
        // A strict comparison, so the earlier split wins a tie: "Buy the red tractor" at equal
        // character widths becomes "Buy the" and "red tractor", 11 at the longest. A label without
        // a space stays whole.
        if (widest < bestWidth) {
            bestWidth = widest;
            best = {first, second};
        }
    }
    return best;
}

float widest(const std::vector<std::string>& lines, const LayoutStyle& style) {
    float w = 0;
    for (const std::string& line : lines) {
        w = std::max(w, style.textWidth(line));
    }
    return w;
}

// Fits a label in steps: full size, then shrunk on one line, then split in two and shrunk if need
// be. With a width of 120, a padding of 20 and a least scale of 0.8, the room is 100. A text 110
// wide is drawn at 100/110, about 0.91. One 180 wide would need less than 0.8, so it is split;
// with a longer half of 95 it keeps full size in a box 115 wide.
PlacedItem placeButton(const UiSection& section, size_t index, float width, const LayoutStyle& style) {
    const UiItem& item = section.items[index];
    const std::string label = style.buttonText ? style.buttonText(item) : item.text;
    const float frame = style.buttonPadding + (item.locked ? style.lockMark : 0.0f);
    const float room = std::max(0.0f, width - frame);
    PlacedItem placed;
    placed.item = index;
    placed.lines = {label};
    float textWidth = style.textWidth(label);
    if (textWidth > room) {
        if (textWidth * style.minTextScale <= room) {
            placed.textScale = room / textWidth;
        } else {
            placed.lines = bestTwoLines(label, style);
            textWidth = widest(placed.lines, style);
            // The floor of 1 keeps the division sound when the lines measure nothing. Text that
            // would still need too small a scale is placed all the same, marked as not fitting.
            placed.textScale = std::min(1.0f, room / std::max(textWidth, 1.0f));
            placed.fits = placed.textScale >= style.minTextScale;
        }
    }
    const float extraLines = static_cast<float>(placed.lines.size() - 1);
    placed.box.w = std::min(width, textWidth * placed.textScale + frame);
    placed.box.h = style.buttonHeight + extraLines * style.lineHeight * placed.textScale;
    return placed;
}

} // namespace

PanelLayout layoutPanel(const UiSection& section, float width, const LayoutStyle& style) {
    PanelLayout layout;
    float y = 0;
    std::vector<PlacedItem> row;
    // Buttons wait in the row until it is full or another kind of item comes, as their final width
    // and height depend on their neighbours. Flushing them in order keeps layout.items in the
    // section's order.
    auto finishRow = [&] {
        if (row.empty()) {
            return;
        }
        float used = style.gap * static_cast<float>(row.size() - 1), height = 0;
        for (const PlacedItem& b : row) {
            used += b.box.w;
            height = std::max(height, b.box.h);
        }
        // The row's spare width shared out: a row of buttons spans the panel.
        const float extra = style.spanRows ? std::max(0.0f, width - used) / static_cast<float>(row.size()) : 0.0f;
        float x = 0;
        for (PlacedItem& b : row) {
            // All buttons of a row take the height of the tallest. With a width of 300 and a gap
            // of 10, buttons of 100 and 80 leave 110 spare, so they become 155 and 135 and end at
            // 300.
            b.box = {x, y, b.box.w + extra, height};
            x += b.box.w + style.gap;
            layout.items.push_back(std::move(b));
        }
        y += height + style.rowGap;
        row.clear();
    };
    for (size_t i = 0; i < section.items.size(); ++i) {
        const UiItem& item = section.items[i];
        if (item.kind == UiItem::Kind::Button) {
            PlacedItem b = placeButton(section, i, width, style);
            // Counts a gap after each waiting button, so adding the new one gives the full width
            // of the row. After 100 and 80 with gaps of 10, a button of 100 still fits in 300 and
            // one of 101 starts a new row.
            float used = 0;
            for (const PlacedItem& placed : row) {
                used += placed.box.w + style.gap;
            }
            if (!row.empty() && used + b.box.w > width) {
                finishRow();
            }
            row.push_back(std::move(b));
            continue;
        }
        // The waiting buttons must be placed first, as this moves y down to where the next item
        // starts.
        finishRow();
        PlacedItem placed;
        placed.item = i;
        if (item.kind == UiItem::Kind::Line) {
            placed.lines = wrapWords(item.text, width, style.textWidth);
            placed.box = {0, y, width, static_cast<float>(placed.lines.size()) * style.lineHeight};
            y += placed.box.h + style.lineGap;
        } else {
            placed.lines = {item.text, item.value};
            placed.fits = style.textWidth(item.text) + style.gap + style.textWidth(item.value) <= width;
            placed.box = {0, y, width, style.barHeight};
            y += style.barHeight + style.rowGap;
        }
        layout.items.push_back(std::move(placed));
    }
    finishRow();
    // The height includes the gap after the last item.
    layout.height = std::max(0.0f, y);
    return layout;
}

std::vector<PanelCard> arrangePanels(const std::vector<UiSection>& panels, const Box& area,
                                     const CardStyle& card, const LayoutStyle& style) {
    std::vector<PanelCard> cards;
    if (panels.empty()) {
        return cards;
    }
    const float count = card.sideBySide ? static_cast<float>(panels.size()) : 1.0f;
    // Leaves a margin on both sides of each card. Two cards in an area 1000 wide with margins of
    // 20 could be 470 each; a maximum of 400 caps them, and the pair then starts at 90, which
    // centres it.
    const float cardWidth = std::min(card.maxWidth, (area.w - card.margin) / count - card.margin);
    float x = area.x + (area.w - (cardWidth + card.margin) * count + card.margin) * 0.5f;
    // A panel beside the world, and those shown with it, keep to the right: the
    // left is the camera's.
    const bool beside = card.sideBySide && std::any_of(panels.begin(), panels.end(),
                                                       [](const UiSection& p) { return p.besideWorld; });
    if (beside) {
        // The margin after the last card stays in the sum, so the group ends one margin short of
        // the right edge.
        x = area.right() - (cardWidth + card.margin) * count;
    }
    float y = area.y;
    for (const UiSection& panel : panels) {
        PanelCard placed;
        const float top = panel.title.empty() ? card.untitledTop : card.titleHeight;
        placed.layout = layoutPanel(panel, cardWidth - 2 * card.padding, style);
        const float height = top + placed.layout.height + card.bottomPadding;
        // A card taller than the area starts at its top, not above it, so the title stays in view
        // and the overflow is at the bottom.
        const float cardY =
            card.sideBySide ? area.y + std::max(0.0f, (area.h - height) * 0.5f) : y;
        placed.card = {x, cardY, cardWidth, height};
        placed.content = {x + card.padding, cardY + top, cardWidth - 2 * card.padding, placed.layout.height};
        if (card.sideBySide) {
            x += cardWidth + card.margin;
        } else {
            // Stacked cards touch: the next begins where this one ends.
            y += height;
        }
        cards.push_back(std::move(placed));
    }
    return cards;
}

// Places the HUD in three columns that grow downwards on their own: texts at the left under the
// badges, bars in the middle, buttons at the right. The first pass over the items finds what the
// texts must keep clear of, so it has to come before any text is wrapped.
std::vector<PlacedItem> arrangeHud(const UiSection& hud, const Box& area, const HudStyle& hudStyle,
                                   const LayoutStyle& style) {
    std::vector<PlacedItem> placed;
    const float barX = area.x + (area.w - hudStyle.barWidth) * 0.5f;
    // The texts stop short of the bars when there are any, else of the buttons.
    float buttonsWidth = 0;
    bool bars = false;
    for (const UiItem& item : hud.items) {
        bars = bars || item.kind == UiItem::Kind::Bar;
        if (item.kind == UiItem::Kind::Button) {
            const std::string label = style.buttonText ? style.buttonText(item) : item.text;
            buttonsWidth = std::max({buttonsWidth, hudStyle.buttonMinWidth,
                                     style.textWidth(label) + style.buttonPadding + (item.locked ? style.lockMark : 0)});
        }
    }
    const float textRight = bars ? barX - hudStyle.margin
                                 : area.right() - hudStyle.margin - (buttonsWidth > 0 ? buttonsWidth + hudStyle.margin : 0);
    // The padding is taken off here and added back to the text's box. In an area 800 wide from 0,
    // with a margin of 10, bars of 200 and a padding of 20, the bars start at 300, the texts may
    // be 260 wide, and their boxes end at 290.
    const float textWidth =
        std::max(0.0f, std::min(hudStyle.textWidth, textRight - area.x - hudStyle.margin - style.buttonPadding));
    float barY = area.y + hudStyle.margin, textY = area.y + hudStyle.badgeHeight + hudStyle.margin,
          buttonY = area.y + hudStyle.margin;
    for (size_t i = 0; i < hud.items.size(); ++i) {
        const UiItem& item = hud.items[i];
        PlacedItem p;
        p.item = i;
        switch (item.kind) {
        case UiItem::Kind::Bar:
            p.lines = {item.text, item.value};
            p.fits = style.textWidth(item.text) + style.gap + style.textWidth(item.value) <= hudStyle.barWidth;
            p.box = {barX, barY, hudStyle.barWidth, style.barHeight};
            barY += style.barHeight + style.rowGap;
            break;
        case UiItem::Kind::Line:
            p.lines = wrapWords(item.text, textWidth, style.textWidth);
            p.box = {area.x + hudStyle.margin, textY,
                     textWidth + style.buttonPadding,
                     static_cast<float>(p.lines.size()) * style.lineHeight + style.lineGap * 2};
            textY += p.box.h + hudStyle.buttonGap;
            break;
        case UiItem::Kind::Button: {
            const std::string label = style.buttonText ? style.buttonText(item) : item.text;
            p.lines = {label};
            // The same sum as in the first pass, which must stay in step or texts could run under
            // the buttons. Unlike a panel's button, this one keeps its text at full size on one
            // line.
            const float w = std::max(hudStyle.buttonMinWidth,
                                     style.textWidth(label) + style.buttonPadding + (item.locked ? style.lockMark : 0));
            // Measured against the space right of the middle column, whether or not the HUD has
            // bars.
            p.fits = w <= area.right() - barX - hudStyle.barWidth - 2 * hudStyle.margin;
            p.box = {area.right() - hudStyle.margin - w, buttonY, w, style.buttonHeight};
            buttonY += style.buttonHeight + hudStyle.buttonGap;
            break;
        }
        }
        placed.push_back(std::move(p));
    }
    return placed;
}

} // namespace fw::view
