// The program as people start it: which data folder it plays on, what it says
// when it cannot keep the player's data, and how it ends.

#include "app/DataFolderLock.h"
#include "common/StoredKeys.h"
#include "platform/prefs/FilePreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

namespace fw {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::unique_ptr<platform::PreferenceStore> prefsIn(const fs::path& dataDir) {
    return std::make_unique<platform::PreferenceStore>(
        std::make_unique<platform::FilePreferenceBackend>(dataDir / "prefs.txt"));
}

// A player's game with every level open, as a finished game leaves it.
void storeAFinishedGame(const fs::path& dataDir) {
    fs::create_directories(dataDir);
    auto prefs = prefsIn(dataDir);
    write(*prefs, keys::ProfilePanel, 1);
    write(*prefs, keys::UnlockedLevel, 11);
    write(*prefs, keys::Coin, 5000);
    prefs->save();
}

// Names and sizes of everything in a folder, to show that nothing changed.
std::vector<std::string> listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().lexically_relative(folder).string() + " " +
                        (entry.is_regular_file() ? std::to_string(entry.file_size()) : "-"));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Waits for the child to end, leaving it to be reaped; kills it when it has not by then.
bool endsWithin(pid_t child, std::chrono::milliseconds limit) {
    for (auto waited = std::chrono::milliseconds(0); waited < limit; waited += std::chrono::milliseconds(50)) {
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == child) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(child, SIGKILL);
    return false;
}

class Program : public ::testing::Test {
protected:
    // The player's own home, so that a default data folder is one the test can look at.
    ProgramRun in(std::vector<std::string> args) const {
        ProgramRun run;
        run.args = std::move(args);
        // No display: the program never opens a window of its own here.
        run.env = {{"HOME", home.path().string()},
                   {"XDG_DATA_HOME", std::nullopt},
                   {"TERM", "xterm"},
                   {"DISPLAY", std::nullopt},
                   {"WAYLAND_DISPLAY", std::nullopt}};
        return run;
    }
    fs::path playersFolder() const { return home.path() / ".local/share/fieldwork"; }

    TempFolder home;
    TempFolder work;
};

// A second game on a folder in use would write its older state over the first
// one's progress; it says which folder is in use and leaves everything alone.
TEST_F(Program, ASecondGameOnAFolderInUseSaysSoAndTouchesNothing) {
    const fs::path dataDir = work.path() / "data";
    storeAFinishedGame(dataDir);
    {
        DataFolderLockResult first = DataFolderLock::acquire(dataDir);
        ASSERT_TRUE(first.lock) << first.error;
        const std::vector<std::string> before = listing(dataDir);
        ProgramRun::Result second = in({"--autoplay", "--data-dir", dataDir.string(), "--levels", "1"}).run();
        EXPECT_EQ(second.exitCode, 2);
        EXPECT_THAT(second.err, HasSubstr(dataDir.string() + " is in use by another fieldwork"));
        EXPECT_EQ(second.out, "");
        EXPECT_EQ(listing(dataDir), before);
    }
    // The lock goes with its holder: one game after the other plays on.
    ProgramRun::Result next = in({"--autoplay", "--data-dir", dataDir.string(), "--levels", "1"}).run();
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(read(*prefsIn(dataDir), keys::UnlockedLevel), 11);
}

// A lock file that cannot be opened may be another user's game holding the
// folder: the game is refused rather than played without a lock.
TEST_F(Program, ALockFileThatCannotBeOpenedRefusesTheGame) {
    const fs::path dataDir = work.path() / "data";
    storeAFinishedGame(dataDir);
    // The other user (nobody, when the tests run as root) may enter and read the folder.
    fs::permissions(work.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(dataDir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                                 fs::perms::group_read | fs::perms::others_read);
    const fs::path lockFile = dataDir / DataFolderLock::kFileName;
    writeBytes(lockFile, "");
    fs::permissions(lockFile, fs::perms::none);
    const std::vector<std::string> before = listing(dataDir);
    ProgramRun other = in({"--autoplay", "--data-dir", dataDir.string(), "--levels", "1"});
    other.asOtherUser = true;
    // The build may sit in a folder only its owner can enter (a checkout made
    // with mktemp -d): the other user runs a copy from the test's own folder.
    const fs::path copy = work.path() / "fieldwork";
    fs::copy_file(other.program, copy);
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    other.program = copy.string();
    ProgramRun::Result refused = other.run();
    EXPECT_EQ(refused.exitCode, 2) << refused.out;
    EXPECT_EQ(refused.errLines(), std::vector<std::string>{"fieldwork: cannot lock the data folder " +
                                                           dataDir.string() + ": " + lockFile.string() +
                                                           " cannot be opened (Permission denied); another "
                                                           "user's game may be using the folder"});
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(listing(dataDir), before);
}

// A data folder taken away under a running game (removed or renamed, perhaps
// for another game to start afresh) is not made again: the game says so and
// plays on in memory.
TEST_F(Program, ADataFolderMovedAwayMidGameIsNotMadeAgain) {
    const fs::path dataDir = work.path() / "data";
    const fs::path movedTo = work.path() / "moved";
    ProgramRun game = in({"--autoplay", "--data-dir", dataDir.string(), "--quiet"});
    game.whileRunning = [&](pid_t) {
        for (int i = 0; i < 2000 && !fs::exists(dataDir / "prefs.txt"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        fs::rename(dataDir, movedTo);
    };
    ProgramRun::Result result = game.run();
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_FALSE(fs::exists(dataDir)) << "made again by the game";
    EXPECT_THAT(result.err, HasSubstr("the data folder " + dataDir.string() + " was removed or replaced"));
    ASSERT_FALSE(result.errLines().empty());
    EXPECT_THAT(result.errLines().back(), HasSubstr("progress not saved"));
}

// A hard link at analytics.jsonl is not seen by refusing links to follow; the
// game moves its name aside and keeps its events in a file of its own.
TEST_F(Program, AHardLinkAtTheEventsFileLeavesTheOtherFileAlone) {
    const fs::path dataDir = work.path() / "data";
    fs::create_directories(dataDir);
    const fs::path other = work.path() / "other.log";
    writeBytes(other, "someone else's line\nunfinished");
    fs::create_hard_link(other, dataDir / "analytics.jsonl");
    ProgramRun::Result result = in({"--autoplay", "--data-dir", dataDir.string(), "--levels", "1"}).run();
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(readBytes(other), "someone else's line\nunfinished");
    EXPECT_THAT(result.err, HasSubstr("(a hard link); moved it to " + (dataDir / "analytics.jsonl.linked-1").string()));
    EXPECT_EQ(fs::hard_link_count(dataDir / "analytics.jsonl"), 1u);
    EXPECT_THAT(readBytes(dataDir / "analytics.jsonl"), HasSubstr("\n"));
}

// Without a terminal nothing plays the player's own game: a plain start says
// how to watch the autopilot, and the autopilot plays on memory unless given a folder.
TEST_F(Program, WithoutATerminalThePlayersOwnGameIsLeftAlone) {
    for (const auto& args :
         {std::vector<std::string>{}, std::vector<std::string>{"--offline", "--seed", "3"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        ProgramRun::Result plain = in(args).run();
        EXPECT_EQ(plain.exitCode, 2);
        EXPECT_THAT(plain.err, HasSubstr("no terminal"));
        EXPECT_THAT(plain.err, HasSubstr("fieldwork --autoplay"));
    }
    ProgramRun::Result watched = in({"--autoplay", "--levels", "1"}).run();
    EXPECT_EQ(watched.exitCode, 0) << watched.err;
    EXPECT_EQ(watched.out.rfind("playing on a store in memory", 0), 0u) << watched.out;
    EXPECT_FALSE(fs::exists(playersFolder()));
}

// A usage error is one line and a pointer to the help; a window this build or
// machine cannot open is said so. Both end with status 2 and print nothing on stdout.
TEST_F(Program, UsageErrorsAndAMissingWindowAreOneLineAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"--autoplay", "--levels", "11"},
         "fieldwork: --levels must be a whole number from 1 to 10\nsee fieldwork --help\n"},
        {{"--ads-fill", "0.5.1"},
         "fieldwork: --ads-fill must be a number from 0 to 1\nsee fieldwork --help\n"},
#ifdef FIELDWORK_WINDOW
        {{"--window"},
         "fieldwork: --window needs a display, and none can be opened here (DISPLAY and WAYLAND_DISPLAY name "
         "none that answers); play with --terminal\n"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ProgramRun::Result result = in(c.args).run();
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
    }
}

#ifdef FIELDWORK_WINDOW
// A display named but out of reach is no display: never a window nobody sees.
// Without a terminal either, the plain start says so; --window fails in one line.
TEST_F(Program, ADisplayThatDoesNotAnswerOpensNoWindow) {
    const fs::path dataDir = work.path() / "data";
    for (const bool window : {true, false}) {
        SCOPED_TRACE(window ? "--window" : "no front end named");
        std::vector<std::string> args = {"--data-dir", dataDir.string()};
        if (window) {
            args.push_back("--window");
        }
        ProgramRun run = in(args);
        run.env["DISPLAY"] = ":4711"; // no X server has that number here
        run.env["XDG_RUNTIME_DIR"] = work.path().string();
        bool killed = false;
        run.whileRunning = [&](pid_t child) {
            killed = !endsWithin(child, std::chrono::seconds(10));
        };
        ProgramRun::Result result = run.run();
        EXPECT_FALSE(killed) << "played on where nobody sees it";
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        ASSERT_EQ(result.errLines().size(), 1u) << result.err;
        EXPECT_THAT(result.errLines()[0], HasSubstr(window ? "--window needs a display" : "no terminal"));
    }
}

// The X server going away under a game (killed, the session ended) is said in
// the game's words, after the game was saved, rather than in Xlib's alone.
// Whether an X server listens at the socket and accepts a connection: the
// set-up request of the protocol (little-endian, version 11.0, no
// authorisation) answered with success.
bool xServerAnswers(const fs::path& socket) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
    const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    unsigned char reply = 0;
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                          ::write(fd, setup, sizeof setup) == static_cast<ssize_t>(sizeof setup) &&
                          ::read(fd, &reply, 1) == 1 && reply == 1;
    ::close(fd);
    return answered;
}

TEST_F(Program, ALostDisplayIsSaidInTheGamesWordsAfterSaving) {
    if (!fs::exists("/usr/bin/Xvfb")) {
        GTEST_SKIP() << "no Xvfb to start a display with";
    }
    const int number = 400 + static_cast<int>(::getpid() % 500);
    const std::string display = ":" + std::to_string(number);
    const pid_t server = ::fork();
    if (server == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
        ::execl("/usr/bin/Xvfb", "Xvfb", display.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x720x24",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
    // A loaded machine can take seconds to bring a server up.
    for (int i = 0; i < 600 && !fs::exists(socket); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(fs::exists(socket)) << "Xvfb did not start on " << display;
    // Its socket comes before it answers: wait for the reply to a connection's set-up.
    bool answers = false;
    for (int i = 0; i < 300 && !answers; ++i) {
        answers = xServerAnswers(socket);
        if (!answers) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ASSERT_TRUE(answers) << "Xvfb on " << display << " does not answer";
    const fs::path dataDir = work.path() / "data";
    ProgramRun run = in({"--window", "--data-dir", dataDir.string()});
    run.env["DISPLAY"] = display;
    run.env["XDG_RUNTIME_DIR"] = work.path().string();
    run.env["SDL_AUDIODRIVER"] = "dummy";
    bool killed = false;
    run.whileRunning = [&](pid_t child) {
        for (int i = 0; i < 600 && !fs::exists(dataDir / "prefs.txt"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ::kill(server, SIGKILL);
        ::waitpid(server, nullptr, 0);
        killed = !endsWithin(child, std::chrono::seconds(10));
    };
    ProgramRun::Result result = run.run();
    EXPECT_FALSE(killed) << "played on without its display";
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_THAT(result.err, HasSubstr("fieldwork: the display went away"));
    EXPECT_THAT(result.err, HasSubstr("the game is saved"));
    auto prefs = prefsIn(dataDir);
    EXPECT_EQ(read(*prefs, keys::ProfilePanel), 0) << "the stored game loads";
}
#endif

TEST_F(Program, NoHomeIsAClearErrorAndARelativeDataHomeIsIgnored) {
    ProgramRun noHome = in({"prefs"});
    noHome.env["HOME"] = std::nullopt;
    ProgramRun::Result result = noHome.run();
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr("HOME is not set"));

    ProgramRun relative = in({"prefs"});
    relative.env["XDG_DATA_HOME"] = "relative/data";
    storeAFinishedGame(playersFolder());
    result = relative.run();
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("UnlockedLevel\tint\t11")) << "the relative folder is ignored";
}

// Every failure to keep the player's data reaches stderr once, even when quiet,
// and progress that could not be saved ends the run with a non-zero status and
// a last line that says so.
TEST_F(Program, FailuresToStoreReachThePersonAndTheExitStatus) {
    const fs::path dataDir = work.path() / "data";
    ProgramRun full = in({"--autoplay", "--data-dir", dataDir.string(), "--levels", "1", "--quiet"});
    full.fullDisk = true;
    ProgramRun::Result result = full.run();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << "quiet: the summary alone";
    for (const char* kind :
         {"Could not save preferences", "Consent answer not stored", "Analytics events cannot be stored"}) {
        EXPECT_EQ(
            std::ranges::count_if(result.errLines(),
                                  [&](const std::string& line) { return line.find(kind) != line.npos; }),
            1)
            << kind << "\n"
            << result.err;
    }
    ASSERT_FALSE(result.errLines().empty());
    EXPECT_THAT(result.errLines().back(), HasSubstr("progress not saved"));

    const fs::path file = work.path() / "file";
    writeBytes(file, "not a folder");
    result = in({"--autoplay", "--data-dir", file.string(), "--levels", "1", "--quiet"}).run();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr(file.string() + " cannot be used"));
    EXPECT_THAT(result.errLines().back(), HasSubstr("progress not saved"));

    fs::create_directories(dataDir);
    writeBytes(dataDir / "prefs.txt", "damaged");
    result = in({"--autoplay", "--data-dir", dataDir.string(), "--levels", "1", "--quiet"}).run();
    EXPECT_EQ(result.exitCode, 0) << "the game after it was saved";
    EXPECT_THAT(result.err, HasSubstr("moved it to '" + (dataDir / "prefs.txt.damaged-1").string() + "'"));
}

// The person who put a remote-config.json in the folder hears what of it was not
// used, once each, and the game plays on with the rest.
TEST_F(Program, RemoteConfigProblemsReachStderrOnceEach) {
    const fs::path dataDir = work.path() / "data";
    fs::create_directories(dataDir);
    const fs::path file = dataDir / "remote-config.json";
    const std::vector<std::string> args = {"--autoplay", "--data-dir", dataDir.string(), "--levels", "1",
                                           "--quiet"};
    writeBytes(file, R"({"Admob_Interstitial_ANDROID_0": 7, "Admob_AppOpen_ANDROID": "ca-app-pub-9/1"})");
    ProgramRun::Result badKey = in(args).run();
    EXPECT_EQ(badKey.exitCode, 0) << badKey.err;
    EXPECT_EQ(badKey.errLines(),
              std::vector<std::string>{"fieldwork: " + file.string() +
                                       ": the value of \"Admob_Interstitial_ANDROID_0\" is not a "
                                                       "string; that key keeps its built-in value"});

    writeBytes(file, "{not json");
    ProgramRun::Result ignored = in(args).run();
    EXPECT_EQ(ignored.exitCode, 0) << ignored.err;
    ASSERT_EQ(ignored.errLines().size(), 1u) << ignored.err;
    EXPECT_THAT(ignored.errLines()[0], HasSubstr(file.string() + " is ignored"));

    // A link to a FIFO nobody writes: refused at once, not waited on.
    fs::remove(file);
    ASSERT_EQ(::mkfifo((work.path() / "fifo").c_str(), 0644), 0);
    fs::create_symlink(work.path() / "fifo", file);
    ProgramRun::Result linked = in(args).run();
    EXPECT_EQ(linked.exitCode, 0) << linked.err;
    EXPECT_THAT(linked.err, HasSubstr(file.string() + " is ignored (it is a link)"));
}

// Listing the preferences only reads: a damaged file is reported and stays,
// control bytes come out escaped, and a listing that cannot be written fails.
TEST_F(Program, PrefsOnlyReadsAndPrintsNothingThatDrivesTheTerminal) {
    const fs::path dataDir = work.path() / "data";
    fs::create_directories(dataDir);
    writeBytes(dataDir / "prefs.txt", "damaged");
    ProgramRun::Result damaged = in({"prefs", "--data-dir", dataDir.string()}).run();
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_THAT(damaged.err, HasSubstr("damaged"));
    EXPECT_EQ(listing(dataDir), std::vector<std::string>{"prefs.txt 7"});

    fs::remove(dataDir / "prefs.txt");
    {
        auto prefs = prefsIn(dataDir);
        prefs->setString("Weather", "\x1b]0;owned\x07\rDay\xc2\x9b");
        prefs->setString("\x1b[2J", "x");
        // A right-to-left override, a line separator and a zero-width joiner, in UTF-8.
        prefs->setString("Name", "evil\xe2\x80\xaetxt.exe\xe2\x80\xa8next\xe2\x80\x8d\xc3\xa9");
        prefs->save();
    }
    ProgramRun::Result listed = in({"prefs", "--data-dir", dataDir.string()}).run();
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_THAT(listed.out, HasSubstr("Weather\tstring\t\\x1b]0;owned\\x07\\x0dDay\\xc2\\x9b\n"));
    EXPECT_THAT(listed.out, HasSubstr("\\x1b[2J\tstring\tx\n"));
    EXPECT_THAT(listed.out, HasSubstr("Name\tstring\tevil\\u202etxt.exe\\u2028next\\u200d\xc3\xa9\n"))
        << "format and separator characters escaped, other letters kept";
    EXPECT_TRUE(std::none_of(listed.out.begin(), listed.out.end(), [](char c) {
        return (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') || c == 0x7f;
    }));

    ProgramRun reportToFullDevice = in({"--autoplay", "--levels", "1"});
    reportToFullDevice.stdoutPath = "/dev/full";
    ProgramRun::Result reportLost = reportToFullDevice.run();
    EXPECT_EQ(reportLost.exitCode, 1);
    EXPECT_THAT(reportLost.err, HasSubstr("the report could not be written: No space left on device"));

    ProgramRun toFullDevice = in({"prefs", "--data-dir", dataDir.string()});
    toFullDevice.stdoutPath = "/dev/full";
    ProgramRun::Result unwritten = toFullDevice.run();
    EXPECT_EQ(unwritten.exitCode, 1);
    EXPECT_THAT(unwritten.err, HasSubstr("cannot write the listing"));
}

// A stop signal ends the game as quitting does: saved, and 128 + the signal.
TEST_F(Program, StopSignalsSaveAndEndWithTheirStatus) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const fs::path dataDir = work.path() / ("data" + std::to_string(signal));
        ProgramRun game = in({"--autoplay", "--data-dir", dataDir.string()});
        game.whileRunning = [&](pid_t pid) {
            // Once the game has stored its first state, it is well under way.
            for (int i = 0; i < 2000 && !fs::exists(dataDir / "prefs.txt"); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ::kill(pid, signal);
        };
        ProgramRun::Result result = game.run();
        EXPECT_EQ(result.exitCode, 128 + signal) << result.out.substr(0, 2000);
        EXPECT_THAT(result.out, HasSubstr("stopped by signal " + std::to_string(signal)));
        EXPECT_EQ(result.err, "");
        ProgramRun::Result stored = in({"prefs", "--data-dir", dataDir.string()}).run();
        EXPECT_EQ(stored.exitCode, 0) << stored.err;
    }
}

} // namespace
} // namespace fw
