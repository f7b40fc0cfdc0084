/*
 * A single pass of the cursor reads the opening brace, the pairs and the closing brace, and the
 * first mismatch leaves with a reason. Pairs gather in a local map, so a refusal never hands back
 * a partial result.
 */
#include "analytics/RemoteConfigFile.h"

#include "platform/engine/JsonCursor.h"

namespace fw {

// Only the one shape the file may have is read; anything else is refused whole.
std::optional<std::map<std::string, std::string>> RemoteConfigFile::parse(std::string_view text,
                                                                          std::string& error) {
    auto fail = [&error](std::string reason) {
        error = std::move(reason);
        return std::nullopt;
    };
    platform::JsonCursor in(text);
    std::map<std::string, std::string> values;
    if (!in.consume('{')) {
        return fail("it does not start with an object");
    }
    // An empty object is accepted and gives an empty map, which differs from the nothing returned
    // on failure.
    if (!in.consume('}')) {
        // Each comma demands another pair, so a trailing one as in {"a":"b",} fails at the missing
        // key.
        do {
            std::optional<std::string> key = in.string();
            if (!key || !in.consume(':')) {
                return fail("a key is not a string followed by ':'");
            }
            std::optional<std::string> value = in.string();
            if (!value) {
                return fail("the value of \"" + *key + "\" is not a string");
            }
            // emplace keeps the first value and reports false for a repeated key, which refuses
            // the file instead of picking a winner.
            if (!values.emplace(std::move(*key), std::move(*value)).second) {
                return fail("a key appears twice");
            }
        } while (in.consume(','));
        if (!in.consume('}')) {
            return fail("the object is not closed");
        }
    }
    if (!in.atEnd()) {
        return fail("there is text after the object");
    }
    return values;
}

} // namespace fw
