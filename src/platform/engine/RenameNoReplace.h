#pragma once

#include <filesystem>

namespace fw::platform {

// Renames `from` to `to` unless `to` exists: 0, or the errno of the failure
// (EEXIST when `to` is there). Where the file system or the C library has no
// no-replace rename (the browser's), it checks first, which is enough for the
// one game process a data folder's lock allows.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace fw::platform
