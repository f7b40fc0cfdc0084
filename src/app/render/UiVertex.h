#pragma once

namespace fw::render {

// A corner of an interface triangle in window pixels (origin top left), with
// its place in the font atlas; a negative u is a plain colour.
struct UiVertex {
    float x, y, u, v;
    float r, g, b, a;
};

} // namespace fw::render
