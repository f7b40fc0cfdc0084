#pragma once

#include "platform/prefs/PreferenceValue.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fw::platform {

// The preference file, a text file meant to be readable:
//
//     fieldwork-preferences 1
//     string "Control" "SteeringWheel"
//     int "Level" 3
//     float "volume" 0.75
//     crc32 1c291ca3
//
// A header with the format version, one line per entry sorted by name, and a
// CRC-32 of every byte before the last line, so truncation and damage are
// caught. Keys and strings are quoted; backslash, quote, control bytes and DEL
// are escaped (\\ \" \n \t \r \xHH), other bytes (UTF-8 included) are kept as
// they are. Floats are written in the shortest form that reads back to the
// same bits, with inf, -inf and nan for the non-finite ones.
inline constexpr int preferenceFormatVersion = 1;

std::string encodePreferences(const PreferenceMap& entries);

struct DecodedPreferences {
    PreferenceMap entries;
    std::string error; // why the text was refused; the entries are then empty
};

DecodedPreferences decodePreferences(std::string_view text);

// One entry as it appears in the file, e.g. `int "Level" 3`; also the form in
// which entries are shown to people, since it is unambiguous for any bytes.
std::string formatPreferenceEntry(std::string_view name, const PreferenceValue& value);

uint32_t crc32(std::string_view bytes);

} // namespace fw::platform
