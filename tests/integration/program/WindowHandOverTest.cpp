// fieldwork links no window library and hands a window game to fieldwork-window,
// found beside its own file: what the headless game loads, and how the hand-over
// keeps the command line, the process and the exit status.

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fw {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The shared libraries the dynamic loader opened in a run, as LD_DEBUG=files reports them.
std::set<std::string> librariesLoaded(const std::string& loaderReport) {
    std::set<std::string> names;
    const std::string marker = "file=";
    for (size_t at = loaderReport.find(marker); at != std::string::npos; at = loaderReport.find(marker, at)) {
        at += marker.size();
        const size_t end = loaderReport.find_first_of(" \t\n", at);
        names.insert(fs::path(loaderReport.substr(at, end - at)).filename().string());
    }
    return names;
}

std::vector<std::string> windowLibraries(const std::set<std::string>& names) {
    std::vector<std::string> found;
    for (const std::string& name : names) {
        for (const char* window : {"libSDL", "libGL", "libEGL", "libX", "libxcb", "libepoxy", "libwayland",
                                   "libgbm", "libdrm", "libpng"}) {
            if (name.starts_with(window)) {
                found.push_back(name);
                break;
            }
        }
    }
    return found;
}

ProgramRun withLoaderReport(std::vector<std::string> args) {
    ProgramRun run;
    run.args = std::move(args);
    run.env = {{"LD_DEBUG", "files"}, {"DISPLAY", ":0"}, {"TERM", "xterm"}};
    return run;
}

void writeScript(const fs::path& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
}

TEST(HeadlessProgram, LoadsNoWindowLibraryEvenWithADisplayNamed) {
    ProgramRun::Result result = withLoaderReport({"--autoplay", "--levels", "1", "--quiet"}).run();
    ASSERT_EQ(result.exitCode, 0) << result.err.substr(0, 4000);
    const std::set<std::string> loaded = librariesLoaded(result.err);
    ASSERT_TRUE(loaded.contains("libc.so.6")) << "the loader's report is read: " << result.err.substr(0, 2000);
    EXPECT_EQ(windowLibraries(loaded), std::vector<std::string>{});
    // Its own few: the C and C++ runtimes, ncurses (and the sanitizers' runtimes in their build).
    EXPECT_LE(loaded.size(), 12u) << ::testing::PrintToString(loaded);
}

#ifdef FIELDWORK_WINDOW
// Pictures need the renderer: the same command line reaches the window program,
// which loads the window's libraries (whether or not OpenGL then starts here).
TEST(HeadlessProgram, HandsPicturesToTheWindowProgramWhichLoadsTheWindowLibraries) {
    TempFolder folder;
    ProgramRun::Result result = withLoaderReport({"--autoplay", "--levels", "1", "--quiet", "--frames",
                                                  (folder.path() / "pictures").string(), "--every", "100"})
                                    .run();
    const std::vector<std::string> window = windowLibraries(librariesLoaded(result.err));
    EXPECT_THAT(window, ::testing::Contains(::testing::StartsWith("libSDL2"))) << result.err.substr(0, 4000);
}
#endif

// A fieldwork with no window program beside it plays as a build without the
// window face does; a fieldwork-window elsewhere on PATH is never run.
TEST(WindowHandOver, WithoutTheWindowProgramBesideItTheWindowIsMissingAndPathIsNotSearched) {
    TempFolder folder;
    const fs::path alone = folder.path() / "alone";
    const fs::path onPath = folder.path() / "on-path";
    fs::create_directories(alone);
    fs::create_directories(onPath);
    fs::copy_file(fs::path(FIELDWORK_BINARY_DIR) / "fieldwork", alone / "fieldwork");
    const fs::path ranFromPath = folder.path() / "ran-from-path";
    writeScript(onPath / "fieldwork-window", "touch '" + ranFromPath.string() + "'");

    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"--window"},
         "fieldwork: this build has no window front end (install it with: apt-get install libsdl2-dev "
         "libsdl2-ttf-dev fonts-dejavu-core libepoxy-dev libpng-dev); play in the terminal, or watch the "
         "autopilot with fieldwork --autoplay\n"},
        {{"--autoplay", "--frames", (folder.path() / "pictures").string()},
         "fieldwork: --frames needs the window front end; install it with: apt-get install libsdl2-dev "
         "libsdl2-ttf-dev fonts-dejavu-core libepoxy-dev libpng-dev\n"},
        // A display is named, but the game goes to the terminal, which stdin is not.
        {{}, "fieldwork: there is no terminal to play in; to watch the autopilot play instead, run fieldwork --autoplay\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ProgramRun run;
        run.program = (alone / "fieldwork").string();
        run.args = c.args;
        run.env = {{"DISPLAY", ":0"}, {"TERM", "xterm"}, {"PATH", onPath.string() + ":/usr/bin:/bin"}};
        ProgramRun::Result result = run.run();
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
    }
    EXPECT_FALSE(fs::exists(ranFromPath));
}

// The window program replaces fieldwork in the same process (nothing of fieldwork
// stays to hold a lock) with the same arguments, and its exit status is the game's.
TEST(WindowHandOver, TheWindowProgramBesideItRunsInItsPlaceWithTheSameArguments) {
    TempFolder folder;
    fs::copy_file(fs::path(FIELDWORK_BINARY_DIR) / "fieldwork", folder.path() / "fieldwork");
    writeScript(folder.path() / "fieldwork-window", "echo \"$$ $*\"; exit 7");

    ProgramRun run;
    run.program = (folder.path() / "fieldwork").string();
    run.args = {"--window", "--seed", "3", "--data-dir", "a folder"};
    run.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};
    pid_t started = 0;
    run.whileRunning = [&](pid_t pid) { started = pid; };
    ProgramRun::Result result = run.run();
    EXPECT_EQ(result.exitCode, 7) << result.err;
    EXPECT_EQ(result.out, std::to_string(started) + " --window --seed 3 --data-dir a folder\n");
}

} // namespace
} // namespace fw
