#pragma once

#include "app/render/UiVertex.h"
#include "app/window/FontAtlas.h"
#include "platform/render/Render.h"

#include <string_view>
#include <vector>

namespace fw::window {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    float centreX() const { return x + w * 0.5f; }
    float centreY() const { return y + h * 0.5f; }
    float right() const { return x + w; }
};

using render::UiVertex;

// Collects the user interface of a frame as textured triangles in window pixels
// (origin top left), in drawing order: later shapes lie on top.
class UiPainter {
public:
    explicit UiPainter(const FontAtlas& atlas) : m_atlas(atlas) {}

    void clear() { m_vertices.clear(); }
    // Shapes are given in layout units; a window larger or smaller than the
    // layout's 1280x720 scales them all by this.
    void setScale(float scale) { m_scale = scale; }
    float scale() const { return m_scale; }
    void rect(const Rect& r, const platform::Color& color);
    // A rectangle with its corners cut round by `radius` (a phone button).
    void roundRect(const Rect& r, float radius, const platform::Color& color);
    void circle(float cx, float cy, float radius, const platform::Color& color, int sides = 20);
    void ring(float cx, float cy, float radius, float width, const platform::Color& color, int sides = 28);
    void triangle(float x0, float y0, float x1, float y1, float x2, float y2, const platform::Color& color);
    // Text from its top-left corner, drawn `textScale` times its font's size; returns its width.
    float text(float x, float y, FontSize size, std::string_view text, const platform::Color& color,
               float textScale = 1.0f);
    void textCentred(const Rect& r, FontSize size, std::string_view text, const platform::Color& color,
                     float textScale = 1.0f);

    const FontAtlas& atlas() const { return m_atlas; }
    const std::vector<UiVertex>& vertices() const { return m_vertices; }

private:
    void quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
              const platform::Color& c);
    void vertex(float x, float y, float u, float v, const platform::Color& c);

    const FontAtlas& m_atlas;
    std::vector<UiVertex> m_vertices;
    float m_scale = 1.0f;
};

} // namespace fw::window
