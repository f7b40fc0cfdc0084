// Opening a link runs the system's opener with the address as one argument,
// never a shell, so no address can make anything else run, and never waits for it.

#include "platform/device/Device.h"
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

TEST(Links, AMissingOpenerOrAnEmptyAddressIsSaidPerLink) {
    platform::Device device;
    device.launchLinks = true;
    device.linkOpener = "fieldwork-no-such-opener";
    device.openLink("https://example.org/");
    device.linkOpener = "true";
    device.openLink("");
    ASSERT_EQ(device.linkProblems().size(), 2u);
    EXPECT_NE(device.linkProblems()[0].find("cannot start fieldwork-no-such-opener"), std::string::npos)
        << device.linkProblems()[0];
    EXPECT_EQ(device.linkProblems()[1], "the link has no address");
}

} // namespace
} // namespace fw
