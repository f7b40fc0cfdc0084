// A data folder the game cannot use or cannot write: it says so once and plays
// on with its state in memory.

#include "support/ReliabilityPlay.h"

#include "platform/engine/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fw {
namespace {

std::vector<std::string> errors(const platform::Log& log) {
    std::vector<std::string> found;
    for (const platform::LogEntry& entry : log.entries()) {
        if (entry.level == platform::LogLevel::Error) {
            found.push_back(entry.text);
        }
    }
    return found;
}

// As root, permissions stop nothing; a file standing where the folder or the
// temporary file of a save must go stops every write just as a read-only or
// full disk would.
TEST(DataFolder, AFileWhereTheFolderShouldBeIsReportedOnceAndTheGamePlaysInMemory) {
    TempFolder folder;
    const std::filesystem::path dataDir = folder.path() / "data";
    writeBytes(dataDir, "not a folder");

    GameOptions options;
    options.dataDir = dataDir;
    ReliabilityPlay play(options, 1);
    ASSERT_TRUE(play.play()) << play.transcript();

    const std::vector<std::string> found = errors(play.game().log());
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_NE(found[0].find(dataDir.string()), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("memory only"), std::string::npos) << found[0];
    EXPECT_EQ(read(play.game().prefs(), keys::UnlockedLevel), 2) << "progress is kept in memory";
    EXPECT_EQ(readBytes(dataDir), "not a folder");
}

TEST(DataFolder, SavesThatFailEveryTimeAreReportedOnceAndTheGamePlaysOn) {
    TempFolder folder;
    for (const char* blocked : {"prefs.txt.tmp", "consent.txt.tmp"}) {
        std::filesystem::create_directories(folder.path() / blocked / "in-the-way");
    }

    GameOptions options;
    options.dataDir = folder.path();
    ReliabilityPlay play(options, 2);
    ASSERT_TRUE(play.play()) << play.transcript();
    EXPECT_EQ(play.levelsCompleted, 2);

    // One line for the preferences, one for the consent answer, however many saves failed.
    const std::vector<std::string> found = errors(play.game().log());
    ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
    EXPECT_NE(found[0].find("Could not save preferences"), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("Consent answer not stored"), std::string::npos) << found[1];
    EXPECT_EQ(read(play.game().prefs(), keys::UnlockedLevel), 3);
    EXPECT_TRUE(play.game().prefs().dirty()) << "the unwritten state stays in memory";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "prefs.txt"));
}

} // namespace
} // namespace fw
