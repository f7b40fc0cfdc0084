#pragma once

#include <string>
#include <string_view>

namespace fw::platform {

// How a quoted string writes the bytes that have no short escape.
enum class QuotedStringForm {
    // JSON: \b and \f, \u00XX for the other control bytes, DEL kept as it is,
    // bytes that are not valid UTF-8 replaced by U+FFFD (the analytics events file).
    Json,
    // \xXX for the other control bytes and DEL, every other byte kept as it is,
    // so any bytes read back unchanged (the preference file).
    HexBytes,
};

// Appends text as a string literal in double quotes: quote and backslash
// escaped, \n \r \t written short, the rest as the form says.
void appendQuotedString(std::string& out, std::string_view text, QuotedStringForm form);

} // namespace fw::platform
