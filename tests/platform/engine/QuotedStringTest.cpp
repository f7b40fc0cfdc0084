#include "platform/engine/QuotedString.h"

#include <gtest/gtest.h>

#include <string>

namespace fw::platform {
namespace {

struct Quoting {
    std::string text;
    std::string json;     // as the analytics events file has it
    std::string hexBytes; // as the preference file has it
};

// The two forms agree on quote, backslash, \n \r \t and printable ASCII, and
// part on the other control bytes, DEL and bytes that are not UTF-8.
TEST(QuotedString, EachFormWritesEveryKindOfByteAsItsFileHasIt) {
    const Quoting cases[] = {
        {"plain text", R"("plain text")", R"("plain text")"},
        {"a\"b\\c", R"("a\"b\\c")", R"("a\"b\\c")"},
        {"\n\r\t", R"("\n\r\t")", R"("\n\r\t")"},
        {"\b\f", R"("\b\f")", R"("\x08\x0c")"},
        {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")", R"("\x00\x01\x1f")"},
        {"\x7f", "\"\x7f\"", R"("\x7f")"},
        {"caf\xC3\xA9 \xF0\x9F\x9A\x9C", "\"caf\xC3\xA9 \xF0\x9F\x9A\x9C\"",
         "\"caf\xC3\xA9 \xF0\x9F\x9A\x9C\""},
        // Not UTF-8: a stray byte, an overlong slash, a surrogate; JSON gets U+FFFD for each byte.
        {"a\xFF"
         "b\xC0\xAF"
         "c\xED\xA0\x80",
         "\"a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD\xEF\xBF\xBD"
         "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"",
         "\"a\xFF"
         "b\xC0\xAF"
         "c\xED\xA0\x80\""},
        {"", R"("")", R"("")"},
    };
    for (const Quoting& c : cases) {
        std::string json = "before ";
        appendQuotedString(json, c.text, QuotedStringForm::Json);
        EXPECT_EQ(json, "before " + c.json) << c.json;
        std::string hexBytes;
        appendQuotedString(hexBytes, c.text, QuotedStringForm::HexBytes);
        EXPECT_EQ(hexBytes, c.hexBytes);
    }
}

} // namespace
} // namespace fw::platform
