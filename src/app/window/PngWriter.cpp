/*
 * Encodes an RGBA picture with libpng into a temporary file beside the target, then renames it
 * into place. writePng checks the buffer, owns the file handle and cleans up after failures, while
 * encode makes the libpng calls. The file must be closed before the rename, which the inner scope
 * ensures.
 */
#include "app/window/PngWriter.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace fw::window {

namespace {

// Drops the result of fclose, so write errors have to be caught by the fflush in writePng.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng reports errors by longjmp; the writer keeps no C++ objects alive across it.
bool encode(std::FILE* file, const std::vector<uint8_t>& rgba, int width, int height, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) {
        error = "libpng could not start";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // setjmp gives 0 when set and non-zero when libpng jumps back, so this branch serves both a
    // failed allocation and later errors. png and info don't change afterwards, so they still hold
    // after a jump.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "libpng failed to encode the picture";
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        // The offset is computed in size_t so a large picture can't overflow int. At width 1280,
        // row 2 starts at byte 10240.
        png_write_row(png, rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::string writePng(const std::filesystem::path& path, const std::vector<uint8_t>& rgba, int width,
                     int height) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        // max turns a negative side into 0, which would otherwise wrap to a huge byte count.
        return "a picture of " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
               std::to_string(static_cast<size_t>(std::max(width, 0)) *
                              static_cast<size_t>(std::max(height, 0)) * 4) +
               " bytes";
    }
    // shot.png becomes shot.png.part in the same directory, so the rename stays on one file
    // system.
    std::filesystem::path partial = path;
    partial += ".part";
    std::string error;
    {
        std::unique_ptr<std::FILE, FileCloser> file(std::fopen(partial.c_str(), "wb"));
        if (!file) {
            return "cannot write " + partial.string();
        }
        if (!encode(file.get(), rgba, width, height, error)) {
            file.reset();
            std::filesystem::remove(partial);
            return error;
        }
        if (std::fflush(file.get()) != 0) {
            file.reset();
            std::filesystem::remove(partial);
            return "cannot write " + partial.string();
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        std::filesystem::remove(partial);
        return "cannot write " + path.string() + ": " + ec.message();
    }
    return {};
}

} // namespace fw::window
