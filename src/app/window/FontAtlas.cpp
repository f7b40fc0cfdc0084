/*
 * Renders a fixed range of characters in three sizes into one pixel buffer and records where each
 * glyph landed. All the work happens in the constructor, which throws when a font is missing or
 * cannot be opened, or when the buffer is full. Lookups and width measurement afterwards only read
 * the stored tables, and the fonts themselves are closed again by then.
 */
#include "app/window/FontAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace fw::window {

namespace {

// Deleters for unique_ptr, so fonts and surfaces are also freed when the constructor throws
// halfway.
struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

} // namespace

FontAtlas::FontAtlas() : m_pixels(static_cast<size_t>(kWidth * kHeight), 0u) {
    for (const char* path : {kFontPath, kBoldFontPath}) {
        if (!std::filesystem::exists(path)) {
            throw std::runtime_error(std::string("the font ") + path +
                                     " is missing: install it with apt-get install fonts-dejavu-core");
        }
    }
    // SDL_ttf may already be running; it is started only when it is not.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
    struct Face {
        FontSize size;
        const char* path;
        int points;
    };
    const Face faces[] = {{FontSize::Small, kFontPath, 14},
                          {FontSize::Normal, kFontPath, 19},
                          {FontSize::Title, kBoldFontPath, 28}};
    int penX = 4, penY = 4, rowHeight = 0;
    for (const Face& face : faces) {
        std::unique_ptr<TTF_Font, FontDeleter> font(TTF_OpenFont(face.path, face.points));
        if (!font) {
            throw std::runtime_error(std::string("cannot open the font ") + face.path + ": " +
                                     TTF_GetError());
        }
        const size_t s = static_cast<size_t>(face.size);
        m_lineHeight[s] = TTF_FontLineSkip(font.get());
        for (int c = kFirst; c <= kLast; ++c) {
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            TTF_GlyphMetrics(font.get(), static_cast<Uint16>(c), &minX, &maxX, &minY, &maxY, &advance);
            Glyph& g = m_glyphs[s][static_cast<size_t>(c - kFirst)];
            // Set before rendering, so a character that yields no surface still takes up its width
            // in a line.
            g.advance = advance;
            std::unique_ptr<SDL_Surface, SurfaceDeleter> rendered(
                TTF_RenderGlyph_Blended(font.get(), static_cast<Uint16>(c), SDL_Color{255, 255, 255, 255}));
            if (!rendered) {
                continue;
            }
            // This format keeps alpha in the top byte of each 32-bit pixel, which the shift by 24
            // below relies on.
            std::unique_ptr<SDL_Surface, SurfaceDeleter> rgba(
                SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ABGR8888, 0));
            if (!rgba) {
                continue;
            }
            // Glyphs fill rows from left to right; a new row starts below the tallest glyph of the
            // last one. The 2 pixel gaps keep neighbours from bleeding in when the texture is
            // filtered.
            if (penX + rgba->w + 2 > kWidth) {
                penX = 4;
                penY += rowHeight + 2;
                rowHeight = 0;
            }
            if (penY + rgba->h > kHeight) {
                throw std::runtime_error("the font atlas is too small");
            }
            for (int y = 0; y < rgba->h; ++y) {
                // Rows are stepped by the pitch in bytes, which can be larger than width times 4.
                const auto* row = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
                for (int x = 0; x < rgba->w; ++x) {
                    // Only the coverage is kept; the colour is white throughout, so a tint can be
                    // multiplied in.
                    uint32_t alpha = row[x] >> 24;
                    m_pixels[static_cast<size_t>((penY + y) * kWidth + penX + x)] =
                        (alpha << 24) | 0x00ffffffu;
                }
            }
            g.width = rgba->w;
            g.height = rgba->h;
            // Texture coordinates are fractions of the atlas, 0..1.
            g.u0 = static_cast<float>(penX) / kWidth;
            g.v0 = static_cast<float>(penY) / kHeight;
            g.u1 = static_cast<float>(penX + rgba->w) / kWidth;
            g.v1 = static_cast<float>(penY + rgba->h) / kHeight;
            penX += rgba->w + 2;
            rowHeight = std::max(rowHeight, rgba->h);
        }
    }
}

const FontAtlas::Glyph& FontAtlas::glyph(FontSize size, char c) const {
    // Without the cast, bytes from 128 up would turn negative where char is signed. Codes outside
    // the range use '?', which keeps the index inside the table.
    int code = static_cast<unsigned char>(c);
    if (code < kFirst || code > kLast) {
        code = '?';
    }
    return m_glyphs[static_cast<size_t>(size)][static_cast<size_t>(code - kFirst)];
}

int FontAtlas::textWidth(FontSize size, std::string_view text) const {
    int width = 0;
    for (char c : text) {
        // Continuation bytes have the form 10xxxxxx: in the pair 0xC3 0xA9 only the first adds a
        // width. Code that draws text must skip the same bytes to match this width.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
            continue; // the tail of a UTF-8 sequence: one '?' stands for the character
        }
        width += glyph(size, c).advance;
    }
    return width;
}

} // namespace fw::window
