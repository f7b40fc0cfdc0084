#pragma once

#include "app/render/AtlasImage.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw::window {

enum class FontSize { Small, Normal, Title, Count };

// The printable ASCII glyphs of the DejaVu font at a few sizes, drawn once into
// one RGBA image (white, coverage in alpha), so the whole user interface is one
// texture and one draw call.
class FontAtlas {
public:
    struct Glyph {
        float u0, v0, u1, v1;
        int width, height, advance; // every glyph is a whole line high
    };
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 512;
    // Where Debian puts the font (fonts-dejavu-core).
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Throws std::runtime_error naming the missing font and its package.
    FontAtlas();

    const std::vector<uint32_t>& pixels() const { return m_pixels; }
    render::AtlasImage image() const { return {kWidth, kHeight, m_pixels.data()}; }
    const Glyph& glyph(FontSize size, char c) const;
    int lineHeight(FontSize size) const { return m_lineHeight[static_cast<size_t>(size)]; }
    int textWidth(FontSize size, std::string_view text) const;
    // Texture coordinates of plain shapes: a negative u tells the shader to use
    // the colour alone.
    float whiteU() const { return -1.0f; }
    float whiteV() const { return 0.0f; }

private:
    static constexpr int kFirst = 32;
    static constexpr int kLast = 126;
    std::vector<uint32_t> m_pixels;
    std::array<std::array<Glyph, kLast - kFirst + 1>, static_cast<size_t>(FontSize::Count)> m_glyphs{};
    std::array<int, static_cast<size_t>(FontSize::Count)> m_lineHeight{};
};

} // namespace fw::window
