/*
 * Rasterises the printable ASCII range at three sizes into one image, then answers glyph and text
 * width lookups from tables. The constructor does all the drawing: it opens one FaceRasteriser per
 * face, asks it for each character's coverage and copies that to a moving pen position, row by
 * row. Two FaceRasteriser classes offer the same lineSkip and glyph calls, one over stb_truetype
 * for the browser and one over SDL_ttf elsewhere, so the packing code does not depend on the
 * platform. After construction the lookups only read.
 */
#include "app/window/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#ifdef __EMSCRIPTEN__
// In the browser the font is rasterised by stb_truetype, compiled with the game.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
#else
#include <SDL.h>
#include <SDL_ttf.h>
#endif

namespace fw::window {

namespace {

// One glyph's coverage, a whole line high, and how far it moves the pen.
struct GlyphImage {
    int width = 0, height = 0, advance = 0;
    // Left empty when nothing could be rendered; the atlas then keeps just the advance.
    std::vector<uint8_t> alpha; // width x height, rows from the top
};

#ifdef __EMSCRIPTEN__

// A face at a pixel size, as SDL_ttf sizes it (points at 72 dpi: pixels per em).
class FaceRasteriser {
public:
    FaceRasteriser(const char* path, int points) {
        std::ifstream in(path, std::ios::binary);
        m_file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The empty test comes first: a file that failed to open yields no bytes, and the font
        // calls after it read from the buffer.
        if (m_file.empty() || !stbtt_InitFont(&m_font, m_file.data(), stbtt_GetFontOffsetForIndex(m_file.data(), 0))) {
            throw std::runtime_error(std::string("cannot open the font ") + path);
        }
        m_scale = stbtt_ScaleForMappingEmToPixels(&m_font, static_cast<float>(points));
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&m_font, &ascent, &descent, &gap);
        // Ascent and descent are each rounded up, so the line box does not cut off a fraction of a
        // pixel. The font's descent is negative, hence the sign change in the height.
        m_ascent = static_cast<int>(std::ceil(static_cast<float>(ascent) * m_scale));
        m_height = m_ascent + static_cast<int>(std::ceil(static_cast<float>(-descent) * m_scale));
        m_lineSkip = static_cast<int>(std::lround(static_cast<float>(ascent - descent + gap) * m_scale));
    }
    int lineSkip() const { return m_lineSkip; }

    GlyphImage glyph(int code) const {
        GlyphImage image;
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&m_font, code, &advance, &bearing);
        image.advance = static_cast<int>(std::lround(static_cast<float>(advance) * m_scale));
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBox(&m_font, code, m_scale, m_scale, &x0, &y0, &x1, &y1);
        // A glyph that starts left of the pen is shifted to column 0, since the image has no
        // columns before it. The width then covers both the advance and the shifted box, so the
        // bitmap fits sideways.
        const int left = std::max(0, x0);
        image.width = std::max(image.advance, left + (x1 - x0));
        image.height = m_height;
        image.alpha.assign(static_cast<size_t>(image.width * image.height), 0);
        // y0 is measured down from the baseline and is negative above it: with an ascent of 18 and
        // y0 of -14, the glyph starts at row 4.
        const int top = m_ascent + y0;
        // A box that is empty, as for a space, or that would leave the line's rows is not drawn.
        // The image stays transparent but keeps its width and advance.
        if (x1 > x0 && y1 > y0 && top >= 0 && top + (y1 - y0) <= image.height) {
            stbtt_MakeCodepointBitmap(&m_font, image.alpha.data() + top * image.width + left, x1 - x0, y1 - y0,
                                      image.width, m_scale, m_scale, code);
        }
        return image;
    }

private:
    // m_font keeps a pointer into these bytes, so they must stay in place, unchanged, for as long
    // as glyphs are drawn.
    std::vector<unsigned char> m_file;
    stbtt_fontinfo m_font{};
    float m_scale = 1.0f;
    int m_ascent = 0, m_height = 0, m_lineSkip = 0;
};

#else

struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// A face at a point size, rendered by SDL_ttf.
class FaceRasteriser {
public:
    FaceRasteriser(const char* path, int points) : m_font(TTF_OpenFont(path, points)) {
        if (!m_font) {
            throw std::runtime_error(std::string("cannot open the font ") + path + ": " + TTF_GetError());
        }
    }
    int lineSkip() const { return TTF_FontLineSkip(m_font.get()); }

    GlyphImage glyph(int code) const {
        GlyphImage image;
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        TTF_GlyphMetrics(m_font.get(), static_cast<Uint16>(code), &minX, &maxX, &minY, &maxY, &image.advance);
        std::unique_ptr<SDL_Surface, SurfaceDeleter> rendered(
            TTF_RenderGlyph_Blended(m_font.get(), static_cast<Uint16>(code), SDL_Color{255, 255, 255, 255}));
        // The advance is already set here, so a glyph that fails to render still moves the pen.
        if (!rendered) {
            return image;
        }
        std::unique_ptr<SDL_Surface, SurfaceDeleter> rgba(
            SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ABGR8888, 0));
        if (!rgba) {
            return image;
        }
        image.width = rgba->w;
        image.height = rgba->h;
        image.alpha.resize(static_cast<size_t>(image.width * image.height));
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond width x 4.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) +
                                                                y * rgba->pitch);
            for (int x = 0; x < rgba->w; ++x) {
                // In the packed ABGR8888 format alpha is the top byte of the 32-bit value,
                // whatever the machine's byte order.
                image.alpha[static_cast<size_t>(y * image.width + x)] = static_cast<uint8_t>(row[x] >> 24);
            }
        }
        return image;
    }

private:
    std::unique_ptr<TTF_Font, FontDeleter> m_font;
};

#endif

} // namespace

FontAtlas::FontAtlas() : m_pixels(static_cast<size_t>(kWidth * kHeight), 0u) {
    // Both files are checked before any is opened, so a missing one is reported with the package
    // to install.
    for (const char* path : {kFontPath, kBoldFontPath}) {
        if (!std::filesystem::exists(path)) {
            throw std::runtime_error(std::string("the font ") + path +
                                     " is missing: install it with apt-get install fonts-dejavu-core");
        }
    }
#ifndef __EMSCRIPTEN__
    // Must run before the first face is opened below. An SDL_ttf that is already running is left
    // as it is.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
#endif
    struct Face {
        FontSize size;
        const char* path;
        int points;
    };
    const Face faces[] = {{FontSize::Small, kFontPath, 14},
                          {FontSize::Normal, kFontPath, 19},
                          {FontSize::Title, kBoldFontPath, 28}};
    // The pen runs on across faces, so one row may hold two sizes; rowHeight follows the tallest
    // glyph in it, and the next row starts below that.
    int penX = 4, penY = 4, rowHeight = 0;
    for (const Face& face : faces) {
        const FaceRasteriser font(face.path, face.points);
        const size_t s = static_cast<size_t>(face.size);
        m_lineHeight[s] = font.lineSkip();
        for (int c = kFirst; c <= kLast; ++c) {
            const GlyphImage image = font.glyph(c);
            Glyph& g = m_glyphs[s][static_cast<size_t>(c - kFirst)];
            g.advance = image.advance;
            // The glyph keeps its advance, while its size and texture coordinates stay zero from
            // the table's initialisation.
            if (image.alpha.empty()) {
                continue;
            }
            // Two pixels are kept free after each glyph. With the pen at 1000, a glyph 24 wide
            // needs 1026 of the 1024 columns and moves to a new row at x = 4.
            if (penX + image.width + 2 > kWidth) {
                penX = 4;
                penY += rowHeight + 2;
                rowHeight = 0;
            }
            // Stops before the copy below could write past the end of m_pixels.
            if (penY + image.height > kHeight) {
                throw std::runtime_error("the font atlas is too small");
            }
            for (int y = 0; y < image.height; ++y) {
                for (int x = 0; x < image.width; ++x) {
                    const uint32_t alpha = image.alpha[static_cast<size_t>(y * image.width + x)];
                    m_pixels[static_cast<size_t>((penY + y) * kWidth + penX + x)] = (alpha << 24) | 0x00ffffffu;
                }
            }
            g.width = image.width;
            g.height = image.height;
            g.u0 = static_cast<float>(penX) / kWidth;
            g.v0 = static_cast<float>(penY) / kHeight;
            g.u1 = static_cast<float>(penX + image.width) / kWidth;
            g.v1 = static_cast<float>(penY + image.height) / kHeight;
            penX += image.width + 2;
            rowHeight = std::max(rowHeight, image.height);
        }
    }
}

// Codes outside 32..126, such as control characters and UTF-8 bytes, become '?', which keeps the
// index within the table's 95 entries.
const FontAtlas::Glyph& FontAtlas::glyph(FontSize size, char c) const {
    int code = static_cast<unsigned char>(c);
    if (code < kFirst || code > kLast) {
        code = '?';
    }
    return m_glyphs[static_cast<size_t>(size)][static_cast<size_t>(code - kFirst)];
}

// Adds up advances, without kerning or line breaks: a newline counts as a '?'. A two-byte
// character such as C3 A9 counts one '?' for C3 and nothing for A9. Code that draws text must skip
// the same bytes for its width to match.
int FontAtlas::textWidth(FontSize size, std::string_view text) const {
    int width = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
            continue; // the tail of a UTF-8 sequence: one '?' stands for the character
        }
        width += glyph(size, c).advance;
    }
    return width;
}

} // namespace fw::window
