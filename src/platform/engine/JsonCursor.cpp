/*
 * Reads JSON from a text through one position that moves forward as tokens are accepted. The
 * public readers skip leading white space first, so callers chain them without caring about
 * layout. string and number return a decoded value, while skipValue uses them and calls itself to
 * step over a value of whatever kind. After a failure inside a token the position stays where
 * reading stopped, so the caller should give up rather than try another reader.
 */
#include "platform/engine/JsonCursor.h"

#include <cstdlib>

namespace fw::platform {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// Writes one code point in one to four bytes, the leading byte telling the length and each further
// byte carrying six bits. U+20AC takes three: 0xE2, 0x82, 0xAC.
void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

bool JsonCursor::atEnd() {
    skipSpace();
    return m_pos == m_text.size();
}

bool JsonCursor::consume(char c) {
    skipSpace();
    if (m_pos < m_text.size() && m_text[m_pos] == c) {
        ++m_pos;
        return true;
    }
    return false;
}

// Leaves the character unread, though white space before it is passed for good.
bool JsonCursor::peek(char c) {
    skipSpace();
    return m_pos < m_text.size() && m_text[m_pos] == c;
}

std::optional<std::string> JsonCursor::string() {
    if (!consume('"')) {
        return std::nullopt;
    }
    std::string out;
    while (m_pos < m_text.size()) {
        char c = m_text[m_pos++];
        if (c == '"') {
            return out;
        }
        // Raw control characters must be escaped in JSON. Without the cast, bytes from 0x80 up
        // would be negative where char is signed, and UTF-8 text would be refused.
        if (static_cast<unsigned char>(c) < 0x20) {
            return std::nullopt;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (m_pos >= m_text.size()) {
            return std::nullopt;
        }
        char escape = m_text[m_pos++];
        switch (escape) {
        case '"':
        case '\\':
        case '/':
            out += escape;
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u':
            if (!unicodeEscape(out)) {
                return std::nullopt;
            }
            break;
        default:
            return std::nullopt;
        }
    }
    // The text ended before the closing quote.
    return std::nullopt;
}

std::optional<double> JsonCursor::number() {
    skipSpace();
    size_t start = m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == '-') {
        ++m_pos;
    }
    // At least one digit is required here, after a point and after an exponent mark, so "-", "1."
    // and "2e" fail.
    size_t digits = skipDigits();
    if (digits == 0) {
        return std::nullopt;
    }
    if (m_pos < m_text.size() && m_text[m_pos] == '.') {
        ++m_pos;
        if (skipDigits() == 0) {
            return std::nullopt;
        }
    }
    if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
        ++m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-')) {
            ++m_pos;
        }
        if (skipDigits() == 0) {
            return std::nullopt;
        }
    }
    // strtod needs a terminated string, which a view does not promise, and the copy also holds it
    // to the characters checked above. For "-12.5e3," the result is -12500 and the position is at
    // the comma.
    std::string literal(m_text.substr(start, m_pos - start));
    return std::strtod(literal.c_str(), nullptr);
}

bool JsonCursor::skipValue(int depth) {
    // Bounds the recursion, so deeply nested input fails instead of using up the stack. A value at
    // depth 64 is still read, one at 65 is not.
    if (depth > 64) {
        return false;
    }
    skipSpace();
    if (peek('"')) {
        return string().has_value();
    }
    if (consume('{')) {
        // The empty object is handled apart because the loop demands a member each time round; for
        // the same reason a comma right before the closing brace fails.
        if (consume('}')) {
            return true;
        }
        do {
            if (!string() || !consume(':') || !skipValue(depth + 1)) {
                return false;
            }
        } while (consume(','));
        return consume('}');
    }
    if (consume('[')) {
        if (consume(']')) {
            return true;
        }
        do {
            if (!skipValue(depth + 1)) {
                return false;
            }
        } while (consume(','));
        return consume(']');
    }
    for (std::string_view word : {"true", "false", "null"}) {
        // Only the word itself is compared; what follows it is left for the next read.
        if (m_text.substr(m_pos, word.size()) == word) {
            m_pos += word.size();
            return true;
        }
    }
    return number().has_value();
}

void JsonCursor::skipSpace() {
    while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\r' ||
                                     m_text[m_pos] == '\n')) {
        ++m_pos;
    }
}

size_t JsonCursor::skipDigits() {
    size_t start = m_pos;
    while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') {
        ++m_pos;
    }
    return m_pos - start;
}

std::optional<uint32_t> JsonCursor::hex4() {
    // The position never goes past the end, so the subtraction cannot wrap.
    if (m_text.size() - m_pos < 4) {
        return std::nullopt;
    }
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        char c = m_text[m_pos++];
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value |= static_cast<uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value |= static_cast<uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            value |= static_cast<uint32_t>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
    }
    return value;
}

bool JsonCursor::unicodeEscape(std::string& out) {
    std::optional<uint32_t> code = hex4();
    if (!code) {
        return false;
    }
    // A high surrogate followed by another escape may be half of a pair. D83D and DE00 give
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (*code >= 0xD800 && *code <= 0xDBFF && m_text.substr(m_pos, 2) == "\\u") {
        size_t back = m_pos;
        m_pos += 2;
        std::optional<uint32_t> low = hex4();
        if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00));
            return true;
        }
        // Not a pair, so go back and let string() read the second escape by itself: D83D followed
        // by 0041 becomes the replacement character and then A.
        m_pos = back;
    }
    if (*code >= 0xD800 && *code <= 0xDFFF) {
        out += kReplacement; // a lone surrogate has no UTF-8 form
    } else {
        appendUtf8(out, *code);
    }
    return true;
}

} // namespace fw::platform
