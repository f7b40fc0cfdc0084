/*
 * Turns JSON text into a map of string values and a list of keys holding other types, in one
 * forward pass over a single cursor. The first failure sets the reason and drops everything
 * gathered so far; on success the error string is left untouched.
 */
#include "analytics/RemoteConfigFile.h"

#include "platform/engine/JsonCursor.h"

#include <algorithm>

namespace fw {

// The file is read key by key: a value of another type than string is passed
// over and named; text that is not one object is refused whole.
std::optional<RemoteConfigFile::Contents> RemoteConfigFile::parse(std::string_view text, std::string& error) {
    auto fail = [&error](std::string reason) {
        error = std::move(reason);
        return std::nullopt;
    };
    platform::JsonCursor in(text);
    Contents contents;
    if (!in.consume('{')) {
        return fail("it does not start with an object");
    }
    // An empty object skips the loop and yields empty contents, since the loop body demands a key,
    // also after each comma.
    if (!in.consume('}')) {
        do {
            std::optional<std::string> key = in.string();
            if (!key || !in.consume(':')) {
                return fail("a key is not a string followed by ':'");
            }
            // Both collections are searched because a key lands in just one: {"a":1,"a":"x"} would
            // otherwise count as wrong-typed and valued at once.
            if (contents.values.count(*key) ||
                std::find(contents.wrongTypeKeys.begin(), contents.wrongTypeKeys.end(), *key) !=
                    contents.wrongTypeKeys.end()) {
                return fail("a key appears twice");
            }
            // Peeking first makes a malformed string fail the parse instead of passing as another
            // type.
            if (in.peek('"')) {
                std::optional<std::string> value = in.string();
                if (!value) {
                    return fail("the value of a key is not a valid string");
                }
                contents.values.emplace(std::move(*key), std::move(*value));
            } else if (in.skipValue()) {
                contents.wrongTypeKeys.push_back(std::move(*key));
            } else {
                return fail("the value of a key is not JSON");
            }
        } while (in.consume(','));
        if (!in.consume('}')) {
            return fail("the object is not closed");
        }
    }
    if (!in.atEnd()) {
        return fail("there is text after the object");
    }
    return contents;
}

} // namespace fw
