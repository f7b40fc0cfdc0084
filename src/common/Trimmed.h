#pragma once

#include <string>
#include <string_view>

namespace fw {

// The text without the blanks (spaces, tabs, line breaks) at either end: what a
// designer pasted into an id field, or a remote value, means without them.
std::string trimmed(std::string_view text);

} // namespace fw
