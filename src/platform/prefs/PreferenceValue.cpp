/*
 * Gives each value type a short lower-case word and compares two values, by type first and by
 * content second.
 */
#include "platform/prefs/PreferenceValue.h"

#include <bit>

namespace fw::platform {

std::string_view preferenceTypeName(PreferenceType type) {
    switch (type) {
    case PreferenceType::Int:
        return "int";
    case PreferenceType::Float:
        return "float";
    case PreferenceType::String:
        return "string";
    }
    return "int";
}

bool samePreferenceValue(const PreferenceValue& a, const PreferenceValue& b) {
    if (a.index() != b.index()) {
        return false;
    }
    // Both values hold the same alternative by now, so std::get on b cannot throw.
    if (const float* fa = std::get_if<float>(&a)) {
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    return a == b;
}

} // namespace fw::platform
