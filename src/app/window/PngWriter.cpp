#include "app/window/PngWriter.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw::window {

namespace {

// Where libpng's bytes go: the descriptor, and the first error met writing them.
struct Sink {
    int fd;
    int error = 0;
};

void writeBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    while (length > 0) {
        const ssize_t put = ::write(sink->fd, data, length);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            sink->error = put == 0 ? ENOSPC : errno;
            png_error(png, "write failed");
        }
        data += put;
        length -= static_cast<png_size_t>(put);
    }
}

void flushNothing(png_structp) {}

// libpng's own error handler prints to stderr; the writer says what failed itself.
[[noreturn]] void jumpBack(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp; the writer keeps no C++ objects alive across it.
bool encode(Sink& sink, const std::vector<uint8_t>& rgba, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning);
    if (!png) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &sink, writeBytes, flushNothing);
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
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
        return "a picture of " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
               std::to_string(static_cast<size_t>(std::max(width, 0)) *
                              static_cast<size_t>(std::max(height, 0)) * 4) +
               " bytes";
    }
    // A fresh name, created exclusively: nothing planted in the folder (a link,
    // a FIFO, someone else's file) is ever opened in its place.
    std::string partial = path.string() + ".part-XXXXXX";
    Sink sink{::mkostemp(partial.data(), O_CLOEXEC)};
    if (sink.fd < 0) {
        return "cannot write a picture in " + path.parent_path().string() + ": " + std::strerror(errno);
    }
    const bool encoded = encode(sink, rgba, width, height);
    if (encoded && ::fchmod(sink.fd, 0644) != 0) {
        sink.error = errno;
    }
    if (::close(sink.fd) != 0 && sink.error == 0) {
        sink.error = errno;
    }
    if (!encoded || sink.error != 0) {
        ::unlink(partial.c_str());
        if (sink.error != 0) {
            return "cannot write " + path.string() + ": " + std::strerror(sink.error);
        }
        return "libpng failed to encode the picture";
    }
    // A link or FIFO at the picture's own name is replaced, not followed.
    if (::rename(partial.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(partial.c_str());
        return "cannot write " + path.string() + ": " + std::strerror(error);
    }
    return {};
}

} // namespace fw::window
