#pragma once

#include <charconv>
#include <concepts>
#include <system_error>
#include <version>

namespace fw::platform {

// std::to_chars and std::from_chars for every number the game writes and reads. Where the
// standard library lacks the floating-point forms (the libc++ of the WebAssembly toolchain),
// floats go through printf and strtof: the shortest text that reads back to the same value.
#if defined(__cpp_lib_to_chars)
inline constexpr bool kStandardFloatCharConv = true;
#else
inline constexpr bool kStandardFloatCharConv = false;
std::to_chars_result floatToChars(char* first, char* last, double value, int maxDigits);
std::from_chars_result floatFromChars(const char* first, const char* last, float& value);
std::from_chars_result floatFromChars(const char* first, const char* last, double& value);
#endif

template <class Number>
std::to_chars_result toChars(char* first, char* last, Number value) {
    if constexpr (std::floating_point<Number> && !kStandardFloatCharConv) {
        return floatToChars(first, last, value, sizeof(Number) == sizeof(float) ? 9 : 17);
    } else {
        return std::to_chars(first, last, value);
    }
}

template <class Number>
std::from_chars_result fromChars(const char* first, const char* last, Number& value) {
    if constexpr (std::floating_point<Number> && !kStandardFloatCharConv) {
        return floatFromChars(first, last, value);
    } else {
        return std::from_chars(first, last, value);
    }
}

} // namespace fw::platform
