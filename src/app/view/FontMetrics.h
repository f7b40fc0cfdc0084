#pragma once

#include <string_view>

namespace fw::view {

// The three faces of text a graphical face draws with, and how wide a text is
// in each: the advances of the DejaVu font's printable ASCII glyphs at the
// window's sizes, baked so that a layout can be measured (and tested) without
// a display or the font library. The window's font atlas draws the same font
// at the same sizes; a test holds the two to each other.
enum class TextFace { Small, Normal, Title };

class FontMetrics {
public:
    static int advance(TextFace face, char c); // a byte outside printable ASCII counts as '?'
    static float width(TextFace face, std::string_view text);
    static float lineHeight(TextFace face);
    static int points(TextFace face);
};

} // namespace fw::view
