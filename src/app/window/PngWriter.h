#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fw::window {

// Writes RGBA rows (from the top) as a PNG. Fast settings (zlib level 1, the Sub
// filter): a 1280x720 picture in tens of milliseconds, not hundreds. The bytes
// go to a new temporary file next to `path`, created exclusively, then renamed
// over it, so nothing planted at either name is followed. Returns an error
// message (a full disk said as one), empty on success; a half-written file
// never stays behind.
std::string writePng(const std::filesystem::path& path, const std::vector<uint8_t>& rgba, int width,
                     int height);

} // namespace fw::window
