/*
 * Names the value types as the text format spells them and decides whether two values count as the
 * same.
 */
#include "platform/prefs/PreferenceValue.h"

#include <cstring>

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
    // Has to come first: std::get<float>(b) below would throw if b held another type.
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* fa = std::get_if<float>(&a)) {
        // Bit for bit: a NaN equals itself, and 0 differs from -0.
        return std::memcmp(fa, &std::get<float>(b), sizeof(float)) == 0;
    }
    return a == b;
}

} // namespace fw::platform
