#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace fw {

TEST(CommandLine, UnderstandsItsCommandsAndRefusesTheRest) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        CommandLine::Action action;
        std::string dataDir;
    };
    const Case cases[] = {
        {{}, true, CommandLine::Action::Play, ""},
        {{"--help"}, true, CommandLine::Action::Help, ""},
        {{"--version"}, true, CommandLine::Action::Version, ""},
        {{"prefs"}, true, CommandLine::Action::Prefs, ""},
        {{"prefs", "--data-dir", "/tmp/x y"}, true, CommandLine::Action::Prefs, "/tmp/x y"},
        {{"prefs", "--data-dir"}, false, {}, ""},
        {{"--data-dir", ""}, false, {}, ""},
        {{"--autopilot"}, false, {}, ""},
        {{"prefs", "extra"}, false, {}, ""},
        {{"prefs", "--offline"}, false, {}, ""},
        {{"--offline"}, false, {}, ""},
        {{"--autoplay", "--data-dir", "d", "--quiet"}, true, CommandLine::Action::Autoplay, "d"},
        {{"--autoplay", "--seed"}, false, {}, ""},
        {{"--autoplay", "--seed", "-1"}, false, {}, ""},
        {{"--autoplay", "--seed", "12x"}, false, {}, ""},
        {{"--autoplay", "--levels", "0"}, false, {}, ""},
        {{"--autoplay", "--levels", "3.5"}, false, {}, ""},
        {{"--autoplay", "--memory-mb", "0"}, false, {}, ""},
        {{"--autoplay", "--ads-fill", "1.5"}, false, {}, ""},
        {{"--autoplay", "--ads-fill", "nan"}, false, {}, ""},
        {{"--autoplay", "--ads-latency", "inf"}, false, {}, ""},
        {{"--autoplay", "--ads-latency", " 1"}, false, {}, ""},
        {{"--window"}, true, CommandLine::Action::Window, ""},
        {{"--window", "--data-dir", "w"}, true, CommandLine::Action::Window, "w"},
        {{"--terminal"}, true, CommandLine::Action::Terminal, ""},
        {{"--window", "--frames", "d"}, false, {}, ""},
        {{"--frames", "d"}, false, {}, ""},
        {{"--autoplay", "--frames"}, false, {}, ""},
        {{"--autoplay", "--frames", ""}, false, {}, ""},
        {{"--autoplay", "--frames", "d", "--every", "0"}, false, {}, ""},
        {{"--autoplay", "--frames", "d", "--every", "-2"}, false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ParseResult r = parseCommandLine(c.args);
        ASSERT_EQ(r.command.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(r.command->action, c.action);
            EXPECT_EQ(r.command->dataDir, c.dataDir);
        } else {
            EXPECT_FALSE(r.error.empty());
        }
    }
}

TEST(CommandLine, AutoplayTakesEveryOptionOfItsOwn) {
    ParseResult r =
        parseCommandLine({"--autoplay", "--seed", "18446744073709551615", "--levels", "3", "--offline",
                          "--memory-mb", "2047", "--ads-fill", "0.25", "--ads-latency", "0", "--quiet"});
    ASSERT_TRUE(r.command) << r.error;
    const AutoplaySettings& a = r.command->autoplay;
    EXPECT_EQ(a.seed, 18446744073709551615ull);
    EXPECT_EQ(a.levels, 3);
    EXPECT_TRUE(a.offline);
    EXPECT_EQ(a.memoryMB, 2047);
    EXPECT_DOUBLE_EQ(a.adsFill, 0.25);
    EXPECT_DOUBLE_EQ(a.adsLatency, 0.0);
    EXPECT_TRUE(a.quiet);
}

TEST(CommandLine, AutoplayWritesPicturesWhenGivenAFolder) {
    ParseResult r = parseCommandLine({"--autoplay", "--frames", "pictures/run 1", "--every", "2.5"});
    ASSERT_TRUE(r.command) << r.error;
    EXPECT_EQ(r.command->autoplay.framesDir, "pictures/run 1");
    EXPECT_DOUBLE_EQ(r.command->autoplay.framesEvery, 2.5);
    ParseResult plain = parseCommandLine({"--autoplay"});
    ASSERT_TRUE(plain.command);
    EXPECT_EQ(plain.command->autoplay.framesDir, "") << "no pictures unless asked";
}

TEST(CommandLine, TheDataFolderFollowsTheUsersDataDirectory) {
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultDataDir(), "/data/fieldwork");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(defaultDataDir(), "/home/p/.local/share/fieldwork");
}

} // namespace fw
