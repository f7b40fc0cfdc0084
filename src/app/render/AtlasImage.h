#pragma once

#include <cstdint>

namespace fw::render {

// An RGBA image the interface's text and shapes are cut from (white, coverage
// in alpha), rows from the top.
struct AtlasImage {
    int width = 0;
    int height = 0;
    const uint32_t* pixels = nullptr;
};

} // namespace fw::render
