// Opening a link runs the system's opener with the address as one argument,
// never a shell, so no address can make anything else run, and never waits for it.

#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fw {
namespace {

// Puts a stand-in opener first on PATH for the test's lifetime; it writes each
// argument it was given on a line of its own. Started with `hold`, it first
// waits (up to 10 s) for release(), and notes whether it was released or gave up.
class StandInOpener {
public:
    explicit StandInOpener(bool hold = false)
        : m_previousPath(std::getenv("PATH") ? std::getenv("PATH") : "") {
        const std::filesystem::path opener = m_folder.path() / "xdg-open";
        std::string script = "#!/bin/sh\n";
        if (hold) {
            script += "i=0; while [ ! -e \"$0.go\" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n"
                      "[ -e \"$0.go\" ] && echo released >> \"$0.args\" || echo \"gave up\" >> \"$0.args\"\n";
        }
        script += "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$0.args\"; done\n";
        writeBytes(opener, script);
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        ::setenv("PATH", (m_folder.path().string() + ":" + m_previousPath).c_str(), 1);
    }
    ~StandInOpener() { ::setenv("PATH", m_previousPath.c_str(), 1); }
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    void release() const { writeBytes(m_folder.path() / "xdg-open.go", ""); }
    // The lines written so far, sorted: the openers run side by side, in no set order.
    // Waits (up to 10 s) until there are `count`.
    std::vector<std::string> lines(size_t count) const {
        std::vector<std::string> found;
        for (int i = 0; i < 1000; ++i) {
            found.clear();
            std::istringstream text(readBytes(m_folder.path() / "xdg-open.args"));
            for (std::string line; std::getline(text, line);) {
                found.push_back(line);
            }
            if (found.size() >= count) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::sort(found.begin(), found.end());
        return found;
    }
    const std::filesystem::path& folder() const { return m_folder.path(); }

private:
    TempFolder m_folder;
    std::string m_previousPath;
};

TEST(Links, AnAddressReachesTheOpenerAsOneArgumentWhateverItHolds) {
    StandInOpener opener;
    const std::string marker = (opener.folder() / "ran").string();
    std::vector<std::string> addresses = {
        "https://example.org/app?id=org.fieldwork.game&hl=en",
        "https://example.org/$(touch " + marker + ")",
        "https://example.org/`touch " + marker + "`",
        "https://example.org/a;touch " + marker + "|x",
        "https://example.org/a b\"c'd",
    };
    platform::Device device;
    device.launchLinks = true;
    for (const std::string& address : addresses) {
        device.openLink(address);
    }
    std::sort(addresses.begin(), addresses.end());
    EXPECT_EQ(opener.lines(addresses.size()), addresses);
    EXPECT_FALSE(std::filesystem::exists(marker)) << "part of an address ran as a command";
    EXPECT_EQ(device.openedLinks().size(), addresses.size());
    EXPECT_EQ(device.linkProblems(), std::vector<std::string>(addresses.size()));
}

// The frame that opens a link goes on at once: the opener is not waited for.
TEST(Links, OpeningALinkNeverWaitsForTheOpener) {
    StandInOpener opener(true);
    platform::Device device;
    device.launchLinks = true;
    device.openLink("https://example.org/");
    opener.release();
    EXPECT_EQ(opener.lines(2), (std::vector<std::string>{"https://example.org/", "released"}))
        << "openLink returned only after the opener had given up waiting";
}

// Each way an opener can fail is said as "could not open it", per link: one
// that cannot start at once, one that exits with a failure when it is reaped.
TEST(Links, AnOpenerThatCannotStartOrFailsLaterIsSaidPerLink) {
    platform::Device device;
    device.launchLinks = true;
    device.linkOpener = "fieldwork-no-such-opener";
    device.openLink("https://example.org/");
    device.linkOpener = "true";
    device.openLink("");
    device.linkOpener = "false";
    device.openLink("https://example.org/b");
    ASSERT_EQ(device.linkProblems().size(), 3u);
    EXPECT_EQ(device.linkProblems()[0].rfind("could not open it: cannot start fieldwork-no-such-opener", 0), 0u)
        << device.linkProblems()[0];
    EXPECT_EQ(device.linkProblems()[1], "could not open it: the link has no address");
    EXPECT_EQ(device.linkProblems()[2], "") << "a running opener has not failed yet";
    platform::Engine engine;
    for (int i = 0; i < 1000 && device.linkProblems()[2].empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        device.frameStart(engine);
    }
    EXPECT_EQ(device.linkProblems()[2], "could not open it: false exited with status 1");
}

// The opener gets none of the game's terminal: what it writes goes nowhere, it
// reads end of file at once, and it has no controlling terminal to open.
TEST(Links, TheOpenerHasNoTerminalToWriteToOrReadFrom) {
    TempFolder folder;
    const std::filesystem::path opener = folder.path() / "opener";
    const std::filesystem::path seen = folder.path() / "seen";
    writeBytes(opener, "#!/bin/sh\n"
                       "echo 'opener output' ; echo 'opener error' >&2\n"
                       "if read line; then r=read; else r=eof; fi\n"
                       "if ( : > /dev/tty ) 2>/dev/null; then t=tty; else t=notty; fi\n"
                       "ls -l /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2 | sed 's/.*-> //' | tr '\\n' ' ' > \"" +
                           seen.string() + ".part\"\n"
                       "echo \"$r $t\" >> \"" + seen.string() + ".part\"\n"
                       "mv \"" + seen.string() + ".part\" \"" + seen.string() + "\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    platform::Device device;
    device.launchLinks = true;
    device.linkOpener = opener.string();
    device.openLink("https://example.org/");
    for (int i = 0; i < 1000 && !std::filesystem::exists(seen); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(readBytes(seen), "/dev/null /dev/null /dev/null eof notty\n");
}

} // namespace
} // namespace fw
