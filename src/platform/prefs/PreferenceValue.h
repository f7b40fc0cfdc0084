#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace fw::platform {

// The order of the alternatives is the order of PreferenceType.
using PreferenceValue = std::variant<int32_t, float, std::string>;

enum class PreferenceType { Int, Float, String };

// All entries of a store, sorted by name (bytewise). Lookups take string_views.
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

inline PreferenceType preferenceTypeOf(const PreferenceValue& value) {
    return static_cast<PreferenceType>(value.index());
}

std::string_view preferenceTypeName(PreferenceType type);

// Equal when of the same type and, for floats, the same bits: a NaN equals
// itself and -0 differs from 0, so rewriting a value never looks like a change
// and every distinct float reaches the file.
bool samePreferenceValue(const PreferenceValue& a, const PreferenceValue& b);

struct PreferenceEntry {
    std::string name;
    PreferenceValue value;

    PreferenceType type() const { return preferenceTypeOf(value); }
};

} // namespace fw::platform
