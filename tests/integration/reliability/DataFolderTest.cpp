// A data folder the game cannot use or cannot write: it says so once and plays
// on with its state in memory.

#include "support/ReliabilityPlay.h"

#include "platform/engine/Log.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    GameOptions options;
    options.dataDir = folder.path();
    ReliabilityPlay play(options, 2);
    FullDisk full;
    ASSERT_TRUE(play.play()) << play.transcript();
    EXPECT_EQ(play.levelsCompleted, 2);

    // One line each for the preferences, the consent answer and the analytics
    // events, however many saves failed.
    const std::vector<std::string> found = errors(play.game().log());
    ASSERT_EQ(found.size(), 3u) << ::testing::PrintToString(found);
    for (const char* kind :
         {"Could not save preferences", "Consent answer not stored", "Analytics events cannot be stored"}) {
        EXPECT_EQ(std::count_if(found.begin(), found.end(),
                                [&](const std::string& e) { return e.find(kind) != std::string::npos; }),
                  1)
            << kind;
    }
    EXPECT_EQ(read(play.game().prefs(), keys::UnlockedLevel), 3);
    EXPECT_TRUE(play.game().prefs().dirty()) << "the unwritten state stays in memory";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "prefs.txt"));
}

} // namespace
} // namespace fw
