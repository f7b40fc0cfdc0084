/*
 * Writes an event as one line of JSON and reads such a line back. parseEventLine() walks the line
 * once with a JsonCursor and passes the same cursor to parseParameters() for the array, so each
 * continues where the other stopped. Keys may come in any order and unknown ones are skipped, but
 * name, params and time must all be there. A mismatch gives up the whole line, so a half-read
 * event is never returned.
 */
#include "platform/analytics_sdk/detail/JsonLine.h"

#include "platform/engine/JsonCursor.h"
#include "platform/engine/QuotedString.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fw::platform::analytics::detail {

namespace {

std::optional<std::vector<AnalyticsParameter>> parseParameters(JsonCursor& in) {
    std::vector<AnalyticsParameter> parameters;
    if (!in.consume('[')) {
        return std::nullopt;
    }
    // An empty array is settled here, because the loop below demands at least one object.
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
                // A value that is not a string needs no test here: name ends up empty, and the
                // check after the object refuses it.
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

std::string eventToJsonLine(const AnalyticsEvent& event) {
    std::string line = "{\"name\":";
    appendQuotedString(line, event.name, QuotedStringForm::Json);
    line += ",\"params\":[";
    for (size_t i = 0; i < event.parameters.size(); ++i) {
        // The comma goes before each object but the first, so none trails the last one.
        line += i == 0 ? "{\"name\":" : ",{\"name\":";
        appendQuotedString(line, event.parameters[i].name, QuotedStringForm::Json);
        line += ",\"value\":";
        appendQuotedString(line, event.parameters[i].value, QuotedStringForm::Json);
        line += '}';
    }
    // %.6f of a huge time has hundreds of digits; measure first so the line always ends whole.
    const double seconds = std::isfinite(event.timeSeconds) ? event.timeSeconds : 0.0;
    // With no buffer, snprintf() only returns the length: 1.25 gives "1.250000", 8 characters. The
    // string gets 9 for the terminator, which pop_back() then removes so that no zero byte lands
    // in the line.
    const int length = std::snprintf(nullptr, 0, "%.6f", seconds);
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
    // The flags tell a missing key from one holding an empty name, no parameters or time 0, which
    // are valid.
    bool haveName = false;
    bool haveParameters = false;
    bool haveTime = false;
    // An empty object skips the loop and is then refused for its missing keys.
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
    // atEnd() refuses a line with anything left after the closing brace, such as two events run
    // together.
    if (!in.consume('}') || !in.atEnd() || !haveName || !haveParameters || !haveTime) {
        return std::nullopt;
    }
    return event;
}

} // namespace fw::platform::analytics::detail
