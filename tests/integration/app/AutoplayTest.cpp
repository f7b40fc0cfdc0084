/*
 * Plays whole headless games and judges them by what they leave behind: the exit code, the printed
 * lines, and the preferences and analytics files in the data folder. Games run in temporary
 * folders, some prepared with stored progress or damaged files, under settings such as the number
 * of levels, the network or the seed. Stored values are read back after the game has returned.
 * Where two games are compared, the summary line is left out or cut short, since it holds wall
 * time.
 */
#include "AutoplayFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fw {
namespace {

// Ends each line with a newline, the last one too. The golden log is written and compared in this
// form, so a change here makes the kept file stale.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(Autoplay, TheGameplaySceneLaysOutAllTenLevels) {
    for (int n = 1; n <= keys::kLevelCount; ++n) {
        EXPECT_TRUE(levelBuilt(n)) << "level " << n << " has no objects in the gameplay scene";
    }
}

class EachLevel : public ::testing::TestWithParam<int> {};

TEST_P(EachLevel, IsPlayedToItsEndFromItsOwnStoredState) {
    // Level 3, for example, starts with UnlockedLevel 3, Level 2 and 1000 coins, and must end with
    // 4, 3 and 1500.
    const int number = GetParam();
    TempFolder folder;
    storeProgressBefore(folder.path(), number);
    AutoplaySettings settings;
    settings.levels = 1;
    AutoplayOutcome outcome = autoplay(folder.path(), settings);
    SCOPED_TRACE(joined(outcome.lines));

    ASSERT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.printed("level " + std::to_string(number) + " started"));
    EXPECT_TRUE(outcome.printed("level " + std::to_string(number) + " complete in "));
    auto prefs = storedPrefs(folder.path());
    EXPECT_EQ(read(*prefs, keys::Coin), 500 * number);
    EXPECT_EQ(read(*prefs, keys::UnlockedLevel), number + 1);
    // Level counts from 0 and names the level to play next, so it goes back to 0 after the last
    // one.
    EXPECT_EQ(read(*prefs, keys::Level), number < keys::kLevelCount ? number : 0);
}

// Range leaves out its end, hence the + 1. The generator names the cases Level1 to Level10 instead
// of by a bare index.
INSTANTIATE_TEST_SUITE_P(Autoplay, EachLevel, ::testing::Range(1, keys::kLevelCount + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// From an empty data folder through every level and back to the main menu,
// online (ad revenue reaches analytics) and with no network at all.
TEST(Autoplay, AWholeGameFromAnEmptyDataFolderEndsInTheMainMenuWithEveryLevelOpen) {
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        TempFolder folder;
        AutoplaySettings settings;
        settings.offline = offline;
        // The data subfolder does not exist yet, so the game has to create it.
        AutoplayOutcome outcome = autoplay(folder.path() / "data", settings);
        SCOPED_TRACE(joined(outcome.lines));

        ASSERT_EQ(outcome.exitCode, 0);
        // Offline, gathering consent fails before any form is shown.
        EXPECT_EQ(outcome.printed("consent form answered"), !offline);
        EXPECT_TRUE(outcome.printed("panel PrivacyPanel"));
        // Online every ad cover has an ad behind it; offline none has.
        EXPECT_EQ(outcome.printed("ad shown: interstitial"), !offline);
        EXPECT_EQ(outcome.printed("ad failed: none to show"), offline);
        for (int n = 1; n <= keys::kLevelCount; ++n) {
            EXPECT_TRUE(outcome.printed("level " + std::to_string(n) + " complete in ")) << n;
        }
        std::string lastScene;
        for (const std::string& line : outcome.lines) {
            // Keeps the latest scene line, so after the loop it holds the scene the game ended in.
            lastScene = line.find("  scene ") != std::string::npos ? line : lastScene;
        }
        EXPECT_NE(lastScene.find("scene 1 MainMenu"), std::string::npos) << lastScene;
        auto prefs = storedPrefs(folder.path() / "data");
        // Ten levels at 500 coins make 5000; UnlockedLevel goes one past the last level while
        // Level wraps to 0.
        EXPECT_EQ(read(*prefs, keys::UnlockedLevel), 11);
        EXPECT_EQ(read(*prefs, keys::Coin), 5000);
        EXPECT_EQ(read(*prefs, keys::Level), 0);
        std::ifstream events(folder.path() / "data" / "analytics.jsonl");
        std::stringstream text;
        text << events.rdbuf();
        // A file that is absent or empty reads as empty text, which counts as no adValue.
        EXPECT_EQ(text.str().find("adValue") != std::string::npos, !offline);
    }
}

// The program started again on the data folder of a first game: consent is
// stored, and the returning player still meets every ad the first start showed.
TEST(Autoplay, ASecondStartOnOneDataFolderShowsTheAdsOfTheFirst) {
    TempFolder folder;
    AutoplaySettings settings;
    settings.levels = 2;
    // This game plays levels 1 and 2 and leaves its progress in the folder, so the second one goes
    // on with 3 and 4.
    AutoplayOutcome first = autoplay(folder.path(), settings);
    ASSERT_EQ(first.exitCode, 0) << joined(first.lines);
    AutoplayOutcome second = autoplay(folder.path(), settings);
    SCOPED_TRACE(joined(second.lines));
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_FALSE(second.printed("consent form answered"));
    EXPECT_TRUE(second.printed("ad shown: app open"));
    EXPECT_TRUE(second.printed("ad shown: interstitial"));
    EXPECT_FALSE(second.printed("ad failed"));
    EXPECT_TRUE(first.printed("rewarded: Unlock Night"));
    EXPECT_TRUE(second.printed("rewarded: Unlock Rain")) << "the next weather, Night being open";
    EXPECT_TRUE(second.printed("level 3 complete in "));
    EXPECT_TRUE(second.printed("level 4 complete in "));
}

// The menu's choices, the ads controller and whether the ad network was
// started belong to the engine of a game: a second whole game in the same
// process starts as the first did and plays it line for line, to the same
// stored preferences and analytics events.
TEST(Autoplay, TwoWholeGamesInOneProcessPlayAlike) {
    struct Played {
        AutoplayOutcome outcome;
        std::string prefs;
        std::string events;
    };
    auto play = [] {
        TempFolder folder;
        Played played{autoplay(folder.path() / "data"), {}, {}};
        // The folder is local to the lambda, so its files are read before it goes out of scope.
        played.prefs = readBytes(folder.path() / "data" / "prefs.txt");
        played.events = readBytes(folder.path() / "data" / "analytics.jsonl");
        return played;
    };
    Played first = play();
    Played second = play();
    ASSERT_EQ(first.outcome.exitCode, 0);
    ASSERT_TRUE(first.outcome.printed("level 10 complete in "));
    EXPECT_EQ(joined(first.outcome.played()), joined(second.outcome.played()));
    EXPECT_EQ(second.outcome.exitCode, 0);
    // Compared byte for byte, so neither file may hold anything that changes between runs, such as
    // a clock time or the folder's path.
    EXPECT_EQ(first.prefs, second.prefs);
    EXPECT_EQ(first.events, second.events);
}

TEST(Autoplay, TheSummaryLineComesLastAndOnlyItWhenQuiet) {
    TempFolder folder;
    storeProgressBefore(folder.path(), 1);
    AutoplaySettings settings;
    settings.levels = 1;
    settings.quiet = true;
    AutoplayOutcome outcome = autoplay(folder.path(), settings);
    ASSERT_EQ(outcome.exitCode, 0);
    ASSERT_EQ(outcome.lines.size(), 1u);
    const std::string& summary = outcome.lines[0];
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // starts-with test.
    EXPECT_EQ(summary.rfind("game time ", 0), 0u) << summary;
    EXPECT_NE(summary.find(" s, wall time "), std::string::npos) << summary;
    EXPECT_NE(summary.find("x real time"), std::string::npos) << summary;
}

// Out-of-range values and a damaged preferences file do not stop a game.
TEST(Autoplay, BadStoredStateStillPlaysALevel) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const Case cases[] = {
        {"values out of range",
         [](const std::filesystem::path& dir) {
             // Begins with valid progress, so that only the values written below are bad.
             storeProgressBefore(dir, 1);
             auto prefs = storedPrefs(dir);
             write(*prefs, keys::Level, 42);
             write(*prefs, keys::Tractor, 7);
             write(*prefs, keys::Coin, -5);
             write(*prefs, keys::Weather, "Fog");
             write(*prefs, keys::Control, "Joystick");
             prefs->save();
         }},
        {"damaged preferences file",
         [](const std::filesystem::path& dir) {
             std::filesystem::create_directories(dir);
             const char damaged[] = "\x01\x02 not a preferences file \xff\n";
             // sizeof counts the closing zero of the array, which must not end up in the file.
             writeBytes(dir / "prefs.txt", std::string(damaged, sizeof damaged - 1));
         }},
        {"damaged consent answer",
         [](const std::filesystem::path& dir) {
             storeProgressBefore(dir, 1);
             writeBytes(dir / "consent.txt", "maybe\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.damage(folder.path());
        AutoplaySettings settings;
        settings.levels = 1;
        AutoplayOutcome outcome = autoplay(folder.path(), settings);
        SCOPED_TRACE(joined(outcome.lines));
        EXPECT_EQ(outcome.exitCode, 0);
        // Each case ends up on level 1, even the one with 42 stored in Level.
        EXPECT_TRUE(outcome.printed("level 1 complete in "));
    }
}

// Two games with one seed print the same lines; one of them is kept as the
// golden log of level 1 (FIELDWORK_UPDATE_GOLDEN=1 rewrites it after an
// intended change).
TEST(Autoplay, OneSeedPlaysTheSameGameAndMatchesTheGoldenLog) {
    auto play = [] {
        TempFolder folder;
        storeProgressBefore(folder.path(), 1);
        AutoplaySettings settings;
        settings.levels = 1;
        settings.seed = 7;
        settings.adsFill = 0.6;
        return autoplay(folder.path(), settings);
    };
    AutoplayOutcome first = play();
    AutoplayOutcome second = play();
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.played(), second.played());
    // Cuts the summary at its first comma: "game time 95 s, wall time 2 s" would become "game time
    // 95 s", the part that must repeat.
    auto gameTime = [](const AutoplayOutcome& o) {
        return o.lines.back().substr(0, o.lines.back().find(','));
    };
    EXPECT_EQ(gameTime(first), gameTime(second));

    // Built from a source folder fixed at compile time, so the working directory does not matter.
    const std::filesystem::path golden =
        std::filesystem::path(FIELDWORK_SOURCE_DIR) / "tests/integration/app/golden/level1.log";
    // Only the exact value 1 rewrites the file. The temporary stream closes at the end of its
    // statement, so the read below sees the new text in full and the comparison then passes.
    if (const char* update = std::getenv("FIELDWORK_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::ofstream(golden) << joined(first.played());
    }
    std::ifstream in(golden);
    ASSERT_TRUE(in) << "no golden log at " << golden;
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), joined(first.played()));
}

} // namespace
} // namespace fw
