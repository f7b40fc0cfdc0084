/*
 * Turns shapes and text into one flat list of coloured, textured triangles, three vertices to a
 * triangle. Callers give positions in layout units; each shape ends in vertex(), the one place
 * where the scale is applied, so the stored positions are window pixels. Plain shapes take their
 * texture coordinates from the atlas's white point, which lets them share a list with glyphs. The
 * scale must be set before drawing, since vertices already stored are not rescaled, and the order
 * of calls decides what covers what.
 */
#include "app/window/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace fw::window {

// At a scale of 1.5 a layout point (100, 40) is stored as (150, 60). Texture coordinates are not
// scaled.
void UiPainter::vertex(float x, float y, float u, float v, const platform::Color& c) {
    m_vertices.push_back({x * m_scale, y * m_scale, u, v, c.r, c.g, c.b, c.a});
}

// Two triangles share the diagonal from top left to bottom right, and those two corners are stored
// twice because the list has no indices.
void UiPainter::quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                     const platform::Color& c) {
    vertex(x0, y0, u0, v0, c);
    vertex(x1, y0, u1, v0, c);
    vertex(x1, y1, u1, v1, c);
    vertex(x0, y0, u0, v0, c);
    vertex(x1, y1, u1, v1, c);
    vertex(x0, y1, u0, v1, c);
}

void UiPainter::rect(const Rect& r, const platform::Color& color) {
    const float u = m_atlas.whiteU(), v = m_atlas.whiteV();
    quad(r.x, r.y, r.x + r.w, r.y + r.h, u, v, u, v, color);
}

// The radius is cut to half the shorter side, so a 40 high box asked for radius 50 gets 20 and its
// ends become half circles. A middle column and two side strips leave the corner squares free for
// the fans; the pieces meet without overlapping, which keeps a translucent colour even.
void UiPainter::roundRect(const Rect& r, float radius, const platform::Color& color) {
    radius = std::min({radius, r.w * 0.5f, r.h * 0.5f});
    rect({r.x + radius, r.y, r.w - 2 * radius, r.h}, color);
    rect({r.x, r.y + radius, radius, r.h - 2 * radius}, color);
    rect({r.x + r.w - radius, r.y + radius, radius, r.h - 2 * radius}, color);
    const float u = m_atlas.whiteU(), v = m_atlas.whiteV();
    const float cx[4] = {r.x + radius, r.x + r.w - radius, r.x + r.w - radius, r.x + radius};
    const float cy[4] = {r.y + radius, r.y + radius, r.y + r.h - radius, r.y + r.h - radius};
    constexpr int kSteps = 4;
    for (int corner = 0; corner < 4; ++corner) {
        // Corners run top left, top right, bottom right, bottom left. With y pointing down, corner
        // 0 sweeps from pi (left) to 1.5 pi (up), and each next one starts a quarter turn later.
        float start = platform::kPi + static_cast<float>(corner) * platform::kPi * 0.5f;
        for (int i = 0; i < kSteps; ++i) {
            float a0 = start + platform::kPi * 0.5f * static_cast<float>(i) / kSteps;
            float a1 = start + platform::kPi * 0.5f * static_cast<float>(i + 1) / kSteps;
            vertex(cx[corner], cy[corner], u, v, color);
            vertex(cx[corner] + std::cos(a0) * radius, cy[corner] + std::sin(a0) * radius, u, v, color);
            vertex(cx[corner] + std::cos(a1) * radius, cy[corner] + std::sin(a1) * radius, u, v, color);
        }
    }
}

void UiPainter::circle(float cx, float cy, float radius, const platform::Color& color, int sides) {
    const float u = m_atlas.whiteU(), v = m_atlas.whiteV();
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * platform::kPi * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = 2 * platform::kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        vertex(cx, cy, u, v, color);
        vertex(cx + std::cos(a0) * radius, cy + std::sin(a0) * radius, u, v, color);
        vertex(cx + std::cos(a1) * radius, cy + std::sin(a1) * radius, u, v, color);
    }
}

// Each side is a quad between the inner and outer circle, so the middle stays open. `radius` is
// the outer edge and the width is taken inwards: 92 with width 18 covers 74 to 92.
void UiPainter::ring(float cx, float cy, float radius, float width, const platform::Color& color, int sides) {
    const float u = m_atlas.whiteU(), v = m_atlas.whiteV();
    const float inner = radius - width;
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * platform::kPi * static_cast<float>(i) / static_cast<float>(sides);
        float a1 = 2 * platform::kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        float c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
        vertex(cx + c0 * inner, cy + s0 * inner, u, v, color);
        vertex(cx + c0 * radius, cy + s0 * radius, u, v, color);
        vertex(cx + c1 * radius, cy + s1 * radius, u, v, color);
        vertex(cx + c0 * inner, cy + s0 * inner, u, v, color);
        vertex(cx + c1 * radius, cy + s1 * radius, u, v, color);
        vertex(cx + c1 * inner, cy + s1 * inner, u, v, color);
    }
}

void UiPainter::triangle(float x0, float y0, float x1, float y1, float x2, float y2,
                         const platform::Color& color) {
    const float u = m_atlas.whiteU(), v = m_atlas.whiteV();
    vertex(x0, y0, u, v, color);
    vertex(x1, y1, u, v, color);
    vertex(x2, y2, u, v, color);
}

float UiPainter::text(float x, float y, FontSize size, std::string_view text, const platform::Color& color,
                      float textScale) {
    // Glyphs start on whole pixels, so text stays crisp at any scale.
    float pen = std::round(x * m_scale) / m_scale;
    y = std::round(y * m_scale) / m_scale;
    for (char c : text) {
        // UTF-8 continuation bytes have the top bits 10; skipping them makes a multi-byte
        // character take one glyph, looked up by its first byte.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
            continue;
        }
        const FontAtlas::Glyph& g = m_atlas.glyph(size, c);
        if (g.width > 0) {
            quad(pen, y, pen + static_cast<float>(g.width) * textScale, y + static_cast<float>(g.height) * textScale,
                 g.u0, g.v0, g.u1, g.v1, color);
        }
        // The pen moves on even for a glyph of no width, which draws nothing but still takes up
        // room.
        pen += static_cast<float>(g.advance) * textScale;
    }
    return pen - x;
}

// The width is measured first and scaled like the glyphs, then half is taken off the centre. Text
// wider than the box sticks out evenly on both sides, as nothing is clipped.
void UiPainter::textCentred(const Rect& r, FontSize size, std::string_view text, const platform::Color& color,
                            float textScale) {
    float width = static_cast<float>(m_atlas.textWidth(size, text)) * textScale;
    float height = static_cast<float>(m_atlas.lineHeight(size)) * textScale;
    this->text(r.centreX() - width * 0.5f, r.centreY() - height * 0.5f, size, text, color, textScale);
}

} // namespace fw::window
