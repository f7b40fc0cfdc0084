#include "platform/analytics_sdk/detail/JsonLine.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fw::platform::analytics::detail {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// Length of the valid UTF-8 sequence at the start of text, or 0 when it is not
// one (overlong forms, surrogates and values past U+10FFFF are refused).
size_t validSequenceLength(std::string_view text) {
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

// A small reader for the lines this SDK writes. It accepts any JSON value where
// it skips one, so a line with extra fields still reads.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    bool atEnd() {
        skipSpace();
        return m_pos == m_text.size();
    }

    bool consume(char c) {
        skipSpace();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool peek(char c) {
        skipSpace();
        return m_pos < m_text.size() && m_text[m_pos] == c;
    }

    std::optional<std::string> string() {
        if (!consume('"')) {
            return std::nullopt;
        }
        std::string out;
        while (m_pos < m_text.size()) {
            char c = m_text[m_pos++];
            if (c == '"') {
                return out;
            }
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
        return std::nullopt;
    }

    std::optional<double> number() {
        skipSpace();
        size_t start = m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '-') {
            ++m_pos;
        }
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
        std::string literal(m_text.substr(start, m_pos - start));
        return std::strtod(literal.c_str(), nullptr);
    }

    // Skips any value; nesting is bounded so a hostile line cannot exhaust the stack.
    bool skipValue(int depth = 0) {
        if (depth > 64) {
            return false;
        }
        skipSpace();
        if (peek('"')) {
            return string().has_value();
        }
        if (consume('{')) {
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
            if (m_text.substr(m_pos, word.size()) == word) {
                m_pos += word.size();
                return true;
            }
        }
        return number().has_value();
    }

private:
    void skipSpace() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                                         m_text[m_pos] == '\r' || m_text[m_pos] == '\n')) {
            ++m_pos;
        }
    }

    size_t skipDigits() {
        size_t start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') {
            ++m_pos;
        }
        return m_pos - start;
    }

    std::optional<uint32_t> hex4() {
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

    bool unicodeEscape(std::string& out) {
        std::optional<uint32_t> code = hex4();
        if (!code) {
            return false;
        }
        if (*code >= 0xD800 && *code <= 0xDBFF && m_text.substr(m_pos, 2) == "\\u") {
            size_t back = m_pos;
            m_pos += 2;
            std::optional<uint32_t> low = hex4();
            if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00));
                return true;
            }
            m_pos = back;
        }
        if (*code >= 0xD800 && *code <= 0xDFFF) {
            out += kReplacement; // a lone surrogate has no UTF-8 form
        } else {
            appendUtf8(out, *code);
        }
        return true;
    }

    std::string_view m_text;
    size_t m_pos = 0;
};

std::optional<std::vector<AnalyticsParameter>> parseParameters(Cursor& in) {
    std::vector<AnalyticsParameter> parameters;
    if (!in.consume('[')) {
        return std::nullopt;
    }
    if (in.consume(']')) {
        return parameters;
    }
    do {
        if (!in.consume('{')) {
            return std::nullopt;
        }
        std::optional<std::string> name;
        std::optional<std::string> value;
        do {
            std::optional<std::string> key = in.string();
            if (!key || !in.consume(':')) {
                return std::nullopt;
            }
            if (*key == "name") {
                name = in.string();
            } else if (*key == "value") {
                value = in.string();
            } else if (!in.skipValue()) {
                return std::nullopt;
            }
        } while (in.consume(','));
        if (!in.consume('}') || !name || !value) {
            return std::nullopt;
        }
        parameters.push_back(AnalyticsParameter{std::move(*name), std::move(*value)});
    } while (in.consume(','));
    if (!in.consume(']')) {
        return std::nullopt;
    }
    return parameters;
}

} // namespace

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            size_t length = validSequenceLength(text.substr(i));
            if (length == 0) {
                out += kReplacement;
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
}

std::string eventToJsonLine(const AnalyticsEvent& event) {
    std::string line = "{\"name\":";
    appendJsonString(line, event.name);
    line += ",\"params\":[";
    for (size_t i = 0; i < event.parameters.size(); ++i) {
        line += i == 0 ? "{\"name\":" : ",{\"name\":";
        appendJsonString(line, event.parameters[i].name);
        line += ",\"value\":";
        appendJsonString(line, event.parameters[i].value);
        line += '}';
    }
    // %.6f of a huge time has hundreds of digits; measure first so the line always ends whole.
    const double seconds = std::isfinite(event.timeSeconds) ? event.timeSeconds : 0.0;
    const int length = std::snprintf(nullptr, 0, "%.6f", seconds);
    std::string time(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(time.data(), time.size(), "%.6f", seconds);
    time.pop_back();
    return line + "],\"time\":" + time + "}\n";
}

std::optional<AnalyticsEvent> parseEventLine(std::string_view line) {
    Cursor in(line);
    if (!in.consume('{')) {
        return std::nullopt;
    }
    AnalyticsEvent event;
    bool haveName = false;
    bool haveParameters = false;
    bool haveTime = false;
    if (!in.peek('}')) {
        do {
            std::optional<std::string> key = in.string();
            if (!key || !in.consume(':')) {
                return std::nullopt;
            }
            if (*key == "name") {
                std::optional<std::string> name = in.string();
                if (!name) {
                    return std::nullopt;
                }
                event.name = std::move(*name);
                haveName = true;
            } else if (*key == "params") {
                auto parameters = parseParameters(in);
                if (!parameters) {
                    return std::nullopt;
                }
                event.parameters = std::move(*parameters);
                haveParameters = true;
            } else if (*key == "time") {
                std::optional<double> time = in.number();
                if (!time) {
                    return std::nullopt;
                }
                event.timeSeconds = *time;
                haveTime = true;
            } else if (!in.skipValue()) {
                return std::nullopt;
            }
        } while (in.consume(','));
    }
    if (!in.consume('}') || !in.atEnd() || !haveName || !haveParameters || !haveTime) {
        return std::nullopt;
    }
    return event;
}

} // namespace fw::platform::analytics::detail
