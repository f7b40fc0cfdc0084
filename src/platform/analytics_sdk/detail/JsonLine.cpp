/*
 * Turns an analytics event into one line of JSON and reads such a line back. Writing sends the
 * strings through appendJsonString, which escapes newlines, so the one that ends the line is its
 * only raw newline. Reading moves a JsonCursor through the line once, and parseParameters takes
 * over at the params array. Known members may come in any order and unknown ones are skipped, but
 * a missing one rejects the line. A round trip can change an event: invalid bytes are replaced and
 * the time is rounded to six decimals.
 */
#include "platform/analytics_sdk/detail/JsonLine.h"

#include "platform/engine/JsonCursor.h"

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
    // Reads the first byte unchecked, so text must not be empty.
    unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    size_t length = 0;
    // The range allowed for the second byte. Narrowing it is enough to refuse the bad forms: E0 80
    // is overlong (below A0), ED A0 starts a surrogate (above 9F), and F4 90 lies past U+10FFFF
    // (above 8F).
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only begin overlong forms, and 80 to BF are continuation bytes, so none of
    // them is accepted as a lead.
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
    // The size test comes first, so a sequence cut off at the end of the text is refused before
    // its missing bytes are read.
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

std::optional<std::vector<AnalyticsParameter>> parseParameters(JsonCursor& in) {
    std::vector<AnalyticsParameter> parameters;
    if (!in.consume('[')) {
        return std::nullopt;
    }
    // An empty array is handled here because the loop below demands at least one object.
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
                // A value that is not a string leaves the optional empty, and the check after the
                // loop then refuses the whole list. A repeated key overwrites the earlier value.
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
        // Plain char may be signed, and then bytes from 0x80 up would compare as negative.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            size_t length = validSequenceLength(text.substr(i));
            if (length == 0) {
                out += kReplacement;
                // Skips a single byte, so a good character right after a broken sequence survives:
                // E2 82 41 becomes two replacements and then 'A'.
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
    // One byte more for the terminator that snprintf writes, removed again below: 1.25 prints as
    // 1.250000, 8 characters in a buffer of 9.
    std::string time(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(time.data(), time.size(), "%.6f", seconds);
    time.pop_back();
    return line + "],\"time\":" + time + "}\n";
}

std::optional<AnalyticsEvent> parseEventLine(std::string_view line) {
    JsonCursor in(line);
    if (!in.consume('{')) {
        return std::nullopt;
    }
    AnalyticsEvent event;
    // An empty name, an empty list and a time of 0 are valid values, so flags record what was
    // present. If a key is repeated, the last one wins.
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
    // Text after the closing brace makes the line invalid, as does an empty object, which leaves
    // the three flags unset.
    if (!in.consume('}') || !in.atEnd() || !haveName || !haveParameters || !haveTime) {
        return std::nullopt;
    }
    return event;
}

} // namespace fw::platform::analytics::detail
