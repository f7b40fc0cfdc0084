/*
 * Writes small pictures with writePng into a temporary folder, then judges the result by the
 * returned text and by what the folder holds. An empty text means success, anything else is the
 * error. The tests make the folder first and remove it last, so a check that it is empty, or a
 * count of its entries, sees just what that test wrote. The successful picture is read back
 * through libpng, so the file itself is proved readable.
 */
#ifdef FIELDWORK_WINDOW

#include "app/window/PngWriter.h"

#include <gtest/gtest.h>
#include <png.h>

#include "support/FullDisk.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace fw::window {
namespace {

// The process id keeps two runs at the same time apart. Within one process each call gives the
// same path.
std::filesystem::path folder() {
    auto path = std::filesystem::temp_directory_path() / ("fieldwork-png-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
}

TEST(PngWriter, WritesAPictureThatReadsBackPixelForPixel) {
    const int w = 37, h = 11;
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
    // The values repeat after 251 bytes while a row is 37 * 4 = 148 bytes long, so no two of the
    // 11 rows are alike and a swapped row would show.
    for (size_t i = 0; i < rgba.size(); ++i) {
        rgba[i] = static_cast<uint8_t>(i * 7 % 251);
    }
    const auto path = folder() / "picture.png";
    ASSERT_EQ(writePng(path, rgba, w, h), "");
    png_image image{};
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
    // Sixteen bytes are right for 2 by 2, so the absent folder alone is at fault.
    EXPECT_NE(writePng(dir / "missing" / "x.png", std::vector<uint8_t>(16), 2, 2), "");
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}

// What someone planted in the pictures' folder is replaced, never followed or
// waited on, and the folder holds only finished pictures afterwards.
TEST(PngWriter, ALinkOrAFifoAtThePicturesNameIsReplacedNotFollowed) {
    const auto dir = folder();
    const auto target = dir.parent_path() / ("fieldwork-png-target-" + std::to_string(getpid()));
    { std::FILE* f = std::fopen(target.c_str(), "w"); std::fputs("keep", f); std::fclose(f); }
    std::filesystem::create_symlink(target, dir / "linked.png");
    ASSERT_EQ(::mkfifo((dir / "fifo.png").c_str(), 0644), 0);
    const std::vector<uint8_t> rgba(2 * 2 * 4, 200);
    EXPECT_EQ(writePng(dir / "linked.png", rgba, 2, 2), "");
    EXPECT_EQ(writePng(dir / "fifo.png", rgba, 2, 2), "");
    EXPECT_EQ(std::filesystem::file_size(target), 4u);
    for (const char* name : {"linked.png", "fifo.png"}) {
        // symlink_status looks at the entry itself; following a link would find the regular target
        // and pass.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / name))) << name;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
    std::filesystem::remove_all(dir);
    std::filesystem::remove(target);
}

TEST(PngWriter, AFullDiskIsSaidAsTheSystemSaysIt) {
    const auto dir = folder();
    std::string error;
    {
        FullDisk full;
        error = writePng(dir / "full.png", std::vector<uint8_t>(64 * 64 * 4, 9), 64, 64);
    }
    EXPECT_EQ(error, "cannot write " + (dir / "full.png").string() + ": " + std::strerror(EFBIG));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace fw::window

#endif
