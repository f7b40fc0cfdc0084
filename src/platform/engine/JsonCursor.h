#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fw::platform {

// A small strict reader of JSON text, for the few files the game and its SDKs
// read back: a cursor that takes punctuation, strings and numbers in turn and
// can skip any value. Blanks between tokens are skipped.
class JsonCursor {
public:
    explicit JsonCursor(std::string_view text) : m_text(text) {}

    bool atEnd();
    bool consume(char c);
    bool peek(char c);
    // A string literal, escapes decoded (a lone surrogate becomes U+FFFD).
    std::optional<std::string> string();
    std::optional<double> number();
    // Skips any value; nesting is bounded so hostile text cannot exhaust the stack.
    bool skipValue(int depth = 0);

private:
    void skipSpace();
    size_t skipDigits();
    std::optional<uint32_t> hex4();
    bool unicodeEscape(std::string& out);

    std::string_view m_text;
    size_t m_pos = 0;
};

} // namespace fw::platform
