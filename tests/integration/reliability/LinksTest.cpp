// Opening a link runs the system's opener with the address as one argument,
// never a shell, so no address can make anything else run.

#include "platform/device/Device.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fw {
namespace {

// Puts a stand-in opener first on PATH for the test's lifetime; it writes each
// argument it was given on a line of its own.
class StandInOpener {
public:
    StandInOpener() : m_previousPath(std::getenv("PATH") ? std::getenv("PATH") : "") {
        const std::filesystem::path opener = m_folder.path() / "xdg-open";
        writeBytes(opener, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$0.args\"; done\n");
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        ::setenv("PATH", (m_folder.path().string() + ":" + m_previousPath).c_str(), 1);
    }
    ~StandInOpener() { ::setenv("PATH", m_previousPath.c_str(), 1); }
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    std::string arguments() const { return readBytes(m_folder.path() / "xdg-open.args"); }
    const std::filesystem::path& folder() const { return m_folder.path(); }

private:
    TempFolder m_folder;
    std::string m_previousPath;
};

TEST(Links, AnAddressReachesTheOpenerAsOneArgumentWhateverItHolds) {
    StandInOpener opener;
    const std::string marker = (opener.folder() / "ran").string();
    const std::string addresses[] = {
        "https://example.org/app?id=org.fieldwork.game&hl=en",
        "https://example.org/$(touch " + marker + ")",
        "https://example.org/`touch " + marker + "`",
        "https://example.org/a;touch " + marker + "|x",
        "https://example.org/a b\"c'd",
    };
    platform::Device device;
    device.launchLinks = true;
    std::string expected;
    for (const std::string& address : addresses) {
        device.openLink(address);
        expected += address + "\n";
    }
    EXPECT_EQ(opener.arguments(), expected);
    EXPECT_FALSE(std::filesystem::exists(marker)) << "part of an address ran as a command";
    EXPECT_EQ(device.openedLinks().size(), std::size(addresses));
}

} // namespace
} // namespace fw
