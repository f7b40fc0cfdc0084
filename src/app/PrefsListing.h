#pragma once

#include <cstdio>
#include <string>

namespace fw {

// `fieldwork prefs`: the stored preferences, one "name<TAB>type<TAB>value" line
// each, read without changing anything in the folder. A tab, a newline or a
// backslash is written as \t, \n or \\, every other control character
// (C0, DEL, C1) as \xHH and the Unicode format and separator characters as
// \uHHHH (printableText), so the columns stay three and nothing stored can
// drive the terminal or reorder its line. Returns the exit code: 1 when the file is damaged or
// unreadable (said on `err`, the file left where it is) or the listing could
// not be written.
int printPrefs(const std::string& dataDir, std::FILE* out, std::FILE* err);

} // namespace fw
