/*
 * Walks the text once and appends the literal to `out`, leaving what `out` already holds in front
 * of it. In the Json form a byte of 0x80 or more goes through the UTF-8 check, which decides
 * whether a whole sequence is copied or one byte replaced. The other bytes try a short escape
 * first, then a hex escape, and are otherwise copied as they are.
 */
#include "platform/engine/QuotedString.h"

namespace fw::platform {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD
constexpr std::string_view kHexDigits = "0123456789abcdef";

// Length of the valid UTF-8 sequence at the start of text, or 0 when it is not
// one (overlong forms, surrogates and values past U+10FFFF are refused).
size_t validSequenceLength(std::string_view text) {
    // Needs at least one byte: the lead is read before the size is looked at. The lead fixes the
    // length and the range of the second byte.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be overlong; after ED one above 9F would be a
        // surrogate, so ED A0 80 is refused.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

void appendHexEscape(std::string& out, std::string_view prefix, unsigned char c) {
    out += prefix;
    out += kHexDigits[c >> 4];
    out += kHexDigits[c & 0xF];
}

// The escape of a byte below 0x80 in the given form, or empty when it stands as it is.
std::string_view shortEscape(unsigned char c, QuotedStringForm form) {
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    case '\b':
        return form == QuotedStringForm::Json ? "\\b" : "";
    case '\f':
        return form == QuotedStringForm::Json ? "\\f" : "";
    default:
        return "";
    }
}

} // namespace

void appendQuotedString(std::string& out, std::string_view text, QuotedStringForm form) {
    const bool json = form == QuotedStringForm::Json;
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80 && json) {
            const size_t length = validSequenceLength(text.substr(i));
            if (length == 0) {
                out += kReplacement;
                // Skips one byte only, so reading resumes right after it: ED A0 80 becomes three
                // replacements.
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        if (std::string_view escape = shortEscape(c, form); !escape.empty()) {
            out += escape;
        } else if (c < 0x20) {
            appendHexEscape(out, json ? "\\u00" : "\\x", c);
        } else if (c == 0x7F && !json) {
            appendHexEscape(out, "\\x", c);
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

} // namespace fw::platform
