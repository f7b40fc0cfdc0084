#pragma once

namespace fw::render {

// A colour as the renderer takes it: linear 0..1 components.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

} // namespace fw::render
