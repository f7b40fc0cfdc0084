/*
 * Measures text from baked tables, one per TextFace, without loading a font. width() adds up the
 * advances that advance() looks up, in whole pixels, with no kerning between glyphs. The tables
 * are constant, so calls share no changing state.
 */
#include "app/view/FontMetrics.h"

#include <array>

namespace fw::view {

namespace {

// The range of the advance tables: entry 0 is the space, so 'A' (65) is entry 33, which is 10 in
// the 14 pt face.
constexpr int kFirst = 32, kLast = 126;
struct Face {
    int points;
    int lineSkip;
    std::array<int, kLast - kFirst + 1> advance;
};

// Read from SDL2_ttf: TTF_GlyphMetrics advances and TTF_FontLineSkip.
constexpr Face kFaces[] = {
    // DejaVu Sans 14 pt.
    {14, 17, {4,  6,  6,  12, 9,  13, 11, 4,  5,  5,  7,  12, 4,  5,  4, 5,  9,  9, 9,  9,  9,  9, 9, 9,
              9,  9,  5,  5,  12, 12, 12, 7,  14, 10, 10, 10, 11, 9,  8, 11, 11, 4, 4,  9,  8,  12, 10, 11,
              8,  11, 10, 9,  9,  10, 10, 14, 10, 9,  10, 5,  5,  5,  12, 7, 7,  9,  9, 8,  9,  9,  5, 9, 9,
              4,  4,  8,  4,  14, 9,  9,  9,  9,  6,  7,  5,  9,  8,  11, 8, 8,  7,  9, 5,  9,  12}},
    // DejaVu Sans 19 pt.
    {19, 23, {6,  8,  9,  16, 12, 18, 15, 5,  7,  7,  10, 16, 6,  7,  6,  6,  12, 12, 12, 12, 12, 12, 12, 12,
              12, 12, 6,  6,  16, 16, 16, 10, 19, 13, 13, 13, 15, 12, 11, 15, 14, 6,  6,  12, 11, 16, 14, 15,
              11, 15, 13, 12, 12, 14, 13, 19, 13, 12, 13, 7,  6,  7,  16, 10, 10, 12, 12, 10, 12, 12, 7,  12,
              12, 5,  5,  11, 5,  19, 12, 12, 12, 12, 8,  10, 7,  12, 11, 16, 11, 11, 10, 12, 6,  12, 16}},
    // DejaVu Sans Bold 28 pt.
    {28, 33, {10, 13, 15, 23, 19, 28, 24, 9,  13, 13, 15, 23, 11, 12, 11, 10, 19, 19, 19, 19, 19, 19, 19, 19,
              19, 19, 11, 11, 23, 23, 23, 16, 28, 22, 21, 21, 23, 19, 19, 23, 23, 10, 10, 22, 18, 28, 23, 24,
              21, 24, 22, 20, 19, 23, 22, 31, 22, 20, 20, 13, 10, 13, 23, 14, 14, 19, 20, 17, 20, 19, 12, 20,
              20, 10, 10, 19, 10, 29, 20, 19, 20, 20, 14, 17, 13, 20, 18, 26, 18, 18, 16, 20, 10, 20, 23}},
};

// The enum's value is the index, so kFaces must keep the order Small, Normal, Title.
const Face& face(TextFace f) {
    return kFaces[static_cast<size_t>(f)];
}

} // namespace

int FontMetrics::advance(TextFace f, char c) {
    int code = static_cast<unsigned char>(c);
    if (code < kFirst || code > kLast) {
        code = '?';
    }
    return face(f).advance[static_cast<size_t>(code - kFirst)];
}

// A character of several bytes is counted at its first byte, which lies outside the table and so
// takes the width of '?'. An "é" in UTF-8 is C3 A9: C3 adds 7 in the Small face and A9 is skipped.
// An empty text is 0 wide.
float FontMetrics::width(TextFace f, std::string_view text) {
    int width = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
            continue; // the tail of a UTF-8 sequence: one '?' stands for the character
        }
        width += advance(f, c);
    }
    return static_cast<float>(width);
}

float FontMetrics::lineHeight(TextFace f) {
    return static_cast<float>(face(f).lineSkip);
}

int FontMetrics::points(TextFace f) {
    return face(f).points;
}

} // namespace fw::view
