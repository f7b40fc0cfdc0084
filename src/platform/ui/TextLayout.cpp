/*
 * Splits a text into the lines a box shows, using the fixed character width. The text is first cut
 * at newlines, and each paragraph is then wrapped by words if wrapping is on. Widths are counted
 * in code points while the strings are cut in bytes, so the UTF-8 helpers convert between the two.
 * Height and visible lines are both derived from the same line list, which is computed anew on
 * each call.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace fw::platform {

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t codePoints(std::string_view s) {
    return static_cast<size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return !isContinuationByte(c); }));
}

// Byte length of the first `count` code points of `s`.
size_t prefixBytes(std::string_view s, size_t count) {
    size_t bytes = 0;
    for (size_t seen = 0; bytes < s.size(); ++bytes) {
        // Only lead bytes are counted, and the loop stops at the one after the last wanted
        // character, so no character is split. For "aéb" and a count of 2 the result is 3 bytes.
        if (!isContinuationByte(s[bytes]) && seen++ == count) {
            break;
        }
    }
    return bytes;
}

// Greedy wrap of one paragraph into lines of at most `maxChars` code points.
void wrapParagraph(std::string_view paragraph, size_t maxChars, std::vector<std::string>& out) {
    std::string current;
    size_t currentChars = 0;
    auto flush = [&] {
        out.push_back(std::move(current));
        // A moved-from string has unspecified content, so it must be cleared before reuse.
        current.clear();
        currentChars = 0;
    };
    size_t before = out.size();
    size_t pos = 0;
    while (pos < paragraph.size()) {
        size_t end = paragraph.find(' ', pos);
        if (end == std::string_view::npos) {
            end = paragraph.size();
        }
        std::string_view word = paragraph.substr(pos, end - pos);
        pos = end + 1;
        // Neighbouring, leading and trailing spaces give empty words; dropping them leaves one
        // space between words on a line.
        if (word.empty()) {
            continue;
        }
        size_t wordChars = codePoints(word);
        // The extra 1 is the joining space: with a limit of 10, "hello" and "word" share a line,
        // but "hello" and "world" need 11.
        if (currentChars > 0 && currentChars + 1 + wordChars <= maxChars) {
            current += ' ';
            current += word;
            currentChars += 1 + wordChars;
            continue;
        }
        if (currentChars > 0) {
            flush();
        }
        // A word longer than a line is broken where the line ends.
        while (wordChars > maxChars) {
            // The limit must be at least 1, or the word would never shrink. A word of 10
            // characters with a limit of 4 gives pieces of 4 and 4, and the last 2 start a line
            // that later words may join.
            size_t cut = prefixBytes(word, maxChars);
            out.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
            wordChars -= maxChars;
        }
        current = std::string(word);
        currentChars = wordChars;
    }
    // An empty or all-space paragraph still yields one empty line, so blank lines keep their
    // height.
    if (currentChars > 0 || out.size() == before) {
        flush();
    }
}

} // namespace

float Text::characterWidth() const {
    return static_cast<float>(std::max(fontSize, 0)) * 0.5f;
}
float Text::lineHeight() const {
    return static_cast<float>(std::max(fontSize, 0));
}

std::vector<std::string> Text::lines(float width) const {
    std::vector<std::string> out;
    if (text.empty()) {
        return out;
    }
    size_t maxChars = 1;
    if (characterWidth() > 0 && std::isfinite(width) && width > 0) {
        // Font size 14 gives characters 7 wide, so a width of 100 holds 14. A box narrower than
        // one character still gets one per line.
        maxChars = std::max<size_t>(1, static_cast<size_t>(std::floor(width / characterWidth())));
    }
    std::string_view rest = text;
    while (true) {
        size_t newline = rest.find('\n');
        std::string_view paragraph = rest.substr(0, newline);
        if (wordWrap) {
            wrapParagraph(paragraph, maxChars, out);
        } else {
            out.emplace_back(paragraph);
        }
        // Checked after the paragraph is added, so text ending in a newline gets a final empty
        // line.
        if (newline == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(newline + 1);
    }
    return out;
}

float Text::preferredHeight(float width) const {
    return static_cast<float>(lines(width).size()) * lineHeight();
}

std::vector<std::string> Text::visibleLines(float width, float height) const {
    std::vector<std::string> all = lines(width);
    if (overflow == TextOverflow::Overflow || lineHeight() <= 0) {
        return all;
    }
    // The small addition keeps a height meant for exactly 3 lines from rounding down to 2 through
    // float error.
    size_t fit = height > 0 ? static_cast<size_t>(std::floor(height / lineHeight() + 1e-4f)) : 0;
    all.resize(std::min(fit, all.size()));
    return all;
}

} // namespace fw::platform
