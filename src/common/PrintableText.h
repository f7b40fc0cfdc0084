#pragma once

#include <string>
#include <string_view>

namespace fw {

// Text from a file made safe to print on one line of a terminal or a log: a
// tab, a newline or a backslash becomes \t, \n or \\, every other control
// character (C0, DEL, C1) \xHH, and the Unicode format and separator
// characters that reorder or break what follows (bidirectional overrides and
// isolates, zero-width marks, line and paragraph separators) \uHHHH. Nothing
// stored can then move the cursor, recolour or reverse the rest of a line.
std::string printableText(std::string_view text);

} // namespace fw
