/*
 * Compares the checksum and the text form of preference entries with fixed literals, so that a
 * change to either output fails here.
 */
#include "platform/prefs/PreferenceTextFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace fw::platform {

TEST(PreferenceTextFormat, ChecksumIsTheStandardCrc32) {
    // Known answers of the zlib CRC-32; the lengths cover the eight-byte steps and the tail.
    EXPECT_EQ(crc32(""), 0x00000000u);
    // Nine bytes make one eight-byte step and a tail of one; the 43 bytes below make five steps
    // and a tail of three.
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

TEST(PreferenceTextFormat, AnEntryIsOneUnambiguousLineWhateverItHolds) {
    struct Case {
        std::string name;
        PreferenceValue value;
        std::string line;
    };
    // The last name gives its length, 3, because its leading zero byte would otherwise end the
    // string. Control bytes become two-digit hex escapes, while UTF-8 letters pass unchanged.
    const Case cases[] = {
        {"Level", int32_t{-3}, "int \"Level\" -3"},
        {"volume", 0.1f, "float \"volume\" 0.1"},
        {"big", 3.0e38f, "float \"big\" 3e+38"},
        {"inf", -std::numeric_limits<float>::infinity(), "float \"inf\" -inf"},
        {"say \"hi\"", std::string("a\\b\n\t\r"), "string \"say \\\"hi\\\"\" \"a\\\\b\\n\\t\\r\""},
        {std::string("\0\x1F\x7F", 3), std::string("Gr\xC3\xBC\xC3\x9F"),
         "string \"\\x00\\x1f\\x7f\" \"Gr\xC3\xBC\xC3\x9F\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatPreferenceEntry(c.name, c.value), c.line);
    }
}

} // namespace fw::platform
