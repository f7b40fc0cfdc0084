/*
 * Converts floating-point numbers to and from text through the C library, for builds whose
 * standard library lacks its own forms. Writing tries one more digit at a time until the text
 * reads back as the same number. Reading parses a terminated copy of the range, then narrows the
 * outcome to what from_chars would accept. Both report through the std result types, so callers
 * handle either build alike.
 */
#include "platform/engine/CharConv.h"

#if !defined(__cpp_lib_to_chars)

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fw::platform {

namespace {

template <class Number>
Number readBack(const char* text) {
    if constexpr (sizeof(Number) == sizeof(float)) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

template <class Number>
std::to_chars_result shortest(char* first, char* last, Number value, int maxDigits) {
    char text[64];
    int length = 0;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        // NaN equals nothing, itself included, so the second test ends the loop at one digit.
        if (readBack<Number>(text) == value || value != value) {
            break;
        }
    }
    // The terminator is neither counted nor copied, so a text that exactly fills the range fits.
    if (length < 0 || length > last - first) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, std::errc()};
}

// strtof and strtod also take leading blanks, a plus sign and hexadecimal; from_chars does not.
template <class Number>
std::from_chars_result parse(const char* first, const char* last, Number& value) {
    if (first == last || *first == '+' || *first == ' ' || (*first >= '\t' && *first <= '\r')) {
        return {first, std::errc::invalid_argument};
    }
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    Number parsed{};
    if constexpr (sizeof(Number) == sizeof(float)) {
        parsed = std::strtof(text.c_str(), &end);
    } else {
        parsed = std::strtod(text.c_str(), &end);
    }
    size_t used = static_cast<size_t>(end - text.c_str());
    // For "0x1F" strtod uses four characters; the x at index 1 cuts that to a zero with one
    // character used.
    if (const size_t hex = text.find_first_of("xX"); hex < used) {
        // from_chars reads the "0" of "0x..." and stops there.
        value = 0;
        return {first + hex, std::errc()};
    }
    if (used == 0) {
        return {first, std::errc::invalid_argument};
    }
    if (errno == ERANGE) {
        return {first + used, std::errc::result_out_of_range};
    }
    value = parsed;
    return {first + used, std::errc()};
}

} // namespace

std::to_chars_result floatToChars(char* first, char* last, double value, int maxDigits) {
    // Narrowed back to float, 0.1f matches at one digit; compared as a double it would need many
    // more.
    if (maxDigits <= 9) {
        return shortest(first, last, static_cast<float>(value), maxDigits);
    }
    return shortest(first, last, value, maxDigits);
}

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    return parse(first, last, value);
}

std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
    return parse(first, last, value);
}

} // namespace fw::platform

#endif
