// `fieldwork --autoplay --frames DIR`: the real program, with no display at all.
#ifdef FIELDWORK_WINDOW

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program without DISPLAY and with its output kept in `log`; returns its exit code.
int runWithoutDisplay(const std::vector<std::string>& args, const fs::path& log) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        // rfind with position 0 tests for a prefix only, so WAYLAND_DISPLAY needs its own test.
        // Dropping SDL_AUDIODRIVER keeps a driver set in the caller's shell from reaching the
        // program.
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
            entry.rfind("SDL_AUDIODRIVER=", 0) == 0) {
            continue;
        }
        env.push_back(entry);
    }
    // Pointers are taken only once env is full, because growing the vector would move its strings
    // and leave earlier pointers dangling. The list must end in a null, as must argv.
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    // posix_spawn wants writable char pointers, and args is const, so the strings are copied
    // first.
    std::vector<std::string> argvStrings = args;
    std::vector<char*> argv;
    for (std::string& a : argvStrings) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // This must follow the open above: actions run in order, and stderr would otherwise copy the
    // old stdout. Sharing one open file also keeps the two streams from overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    // No PATH search is made, so args[0] has to be the program's path. Failure comes back as the
    // return value, not through errno.
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal has no exit code and gives -1, the same as one that never
    // started, so neither can pass for an expected 0 or 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened reads as an empty string.
std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FramesProgram : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("fieldwork-frames-" + std::to_string(getpid()));
    fs::path program = fs::path(FIELDWORK_BINARY_DIR) / "fieldwork";

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(FramesProgram, WritesPicturesOfAGameWithNoDisplay) {
    const fs::path log = folder / "log.txt";
    const int code = runWithoutDisplay({program.string(), "--autoplay", "--levels", "1", "--quiet",
                                        "--data-dir", (folder / "data").string(), "--frames",
                                        (folder / "pictures").string(), "--every", "10"},
                                       log);
    const std::string output = read(log);
    // Checked before the exit code, so that a machine unable to make a GL context skips the test
    // instead of failing it.
    if (output.find("cannot record pictures") != std::string::npos) {
        GTEST_SKIP() << "no OpenGL without a display here: " << output;
    }
    ASSERT_EQ(code, 0) << output;
    size_t pictures = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "pictures")) {
        const std::string bytes = read(entry.path());
        ASSERT_GT(bytes.size(), 8u);
        // A PNG file opens with one non-text byte and then these three letters, hence the offset
        // of 1. The size check above keeps substr in range.
        EXPECT_EQ(bytes.substr(1, 3), "PNG") << entry.path();
        EXPECT_EQ(entry.path().extension(), ".png") << "no half-written file stays";
        ++pictures;
    }
    EXPECT_GE(pictures, 4u) << "a level of about 45 s, one picture each 10 s";
    EXPECT_NE(output.find(std::to_string(pictures) + " pictures in"), std::string::npos) << output;
}

// Links and FIFOs planted under the pictures' names are replaced, not
// followed or waited on; every picture taken is there, numbered without a gap.
TEST_F(FramesProgram, PlantedLinksAndFifosAreReplacedAndNoPictureIsLost) {
    // Made here, ahead of the program, so that the obstacles are in place when it starts writing.
    const fs::path pictures = folder / "pictures";
    fs::create_directories(pictures);
    std::ofstream(folder / "target") << "keep";
    fs::create_symlink(folder / "target", pictures / "frame-00001.png");
    fs::create_symlink(folder / "target", pictures / "frame-00002.png.part");
    // Opening a FIFO for writing normally waits for a reader. None ever comes here, so a program
    // that opened it would hang, and waitpid with it.
    ASSERT_EQ(::mkfifo((pictures / "frame-00003.png").c_str(), 0644), 0);
    const fs::path log = folder / "log.txt";
    const int code = runWithoutDisplay({program.string(), "--autoplay", "--levels", "1", "--quiet",
                                        "--data-dir", (folder / "data").string(), "--frames",
                                        pictures.string(), "--every", "2"},
                                       log);
    const std::string output = read(log);
    if (output.find("cannot record pictures") != std::string::npos) {
        GTEST_SKIP() << "no OpenGL without a display here: " << output;
    }
    ASSERT_EQ(code, 0) << output;
    // Had either link been written through, the target would now hold picture data.
    EXPECT_EQ(read(folder / "target"), "keep");
    size_t count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(pictures)) {
        if (entry.path().extension() == ".png") {
            ++count;
            // symlink_status looks at the entry itself. Plain status would follow a leftover link
            // to the target, a regular file, and the check would pass wrongly.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(entry.path()))) << entry.path();
        }
    }
    // At one picture each 2 s this is a low bar, but it puts the three planted numbers well inside
    // the range checked below.
    ASSERT_GE(count, 10u);
    // With exactly count .png files, finding each name from 1 to count proves there is neither a
    // gap nor a stray name.
    for (size_t n = 1; n <= count; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%05zu.png", n);
        EXPECT_TRUE(fs::exists(pictures / name)) << name << " missing";
    }
    EXPECT_NE(output.find(std::to_string(count) + " pictures in"), std::string::npos) << output;
}

// A regular file stands where a parent folder is needed, so the pictures folder cannot be created.
// The program must exit with 2 and print its reason before any game output.
TEST_F(FramesProgram, AFolderThatCannotBeMadeIsReportedWithAFailingExit) {
    const fs::path log = folder / "log.txt";
    std::ofstream(folder / "a-file") << "in the way";
    const int code =
        runWithoutDisplay({program.string(), "--autoplay", "--levels", "1", "--quiet", "--data-dir",
                           (folder / "data").string(), "--frames", (folder / "a-file" / "pictures").string()},
                          log);
    EXPECT_EQ(code, 2);
    EXPECT_NE(read(log).find("fieldwork: cannot record pictures"), std::string::npos) << read(log);
    EXPECT_EQ(read(log).find("game time"), std::string::npos) << "refused before the game";
}

} // namespace

#endif
