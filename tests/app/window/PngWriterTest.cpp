/*
 * Sends a made-up image through writePng and back through libpng's simplified reader, then gives
 * writePng input it has to refuse. An empty string from writePng means success; other text is an
 * error. Both tests use the same per-process folder and remove it when they finish.
 */
#ifdef FIELDWORK_WINDOW

#include "app/window/PngWriter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace fw::window {
namespace {

std::filesystem::path folder() {
    auto path = std::filesystem::temp_directory_path() / ("fieldwork-png-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
}

TEST(PngWriter, WritesAPictureThatReadsBackPixelForPixel) {
    const int w = 37, h = 11;
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < rgba.size(); ++i) {
        // The values run through 0..250 before they repeat, and 251 does not divide the 148-byte
        // row, so shifted rows or swapped channels would show.
        rgba[i] = static_cast<uint8_t>(i * 7 % 251);
    }
    const auto path = folder() / "picture.png";
    ASSERT_EQ(writePng(path, rgba, w, h), "");
    png_image image{};
    // libpng refuses the image unless its version is set before reading begins.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGBA;
    EXPECT_EQ(image.width, static_cast<png_uint_32>(w));
    EXPECT_EQ(image.height, static_cast<png_uint_32>(h));
    std::vector<uint8_t> back(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, back.data(), 0, nullptr));
    EXPECT_EQ(back, rgba);
    std::filesystem::remove_all(path.parent_path());
}

TEST(PngWriter, AWrongSizeOrAnUnwritableFolderIsReportedAndLeavesNoFile) {
    const auto dir = folder();
    EXPECT_NE(writePng(dir / "short.png", std::vector<uint8_t>(10), 4, 4), "");
    EXPECT_NE(writePng(dir / "empty.png", {}, 0, 0), "");
    // Sixteen bytes are right for 2 by 2, so only the absent parent folder is at fault.
    EXPECT_NE(writePng(dir / "missing" / "x.png", std::vector<uint8_t>(16), 2, 2), "");
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace fw::window

#endif
