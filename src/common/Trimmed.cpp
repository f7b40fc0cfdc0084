/*
 * Cuts the blanks off both ends of a text and returns the rest as a new string.
 */
#include "common/Trimmed.h"

namespace fw {

std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    // Text that is empty or all blanks has no first character to keep.
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

} // namespace fw
