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
        {{}, true, CommandLine::Action::Help, ""},
        {{"--version"}, true, CommandLine::Action::Version, ""},
        {{"prefs"}, true, CommandLine::Action::Prefs, ""},
        {{"prefs", "--data-dir", "/tmp/x y"}, true, CommandLine::Action::Prefs, "/tmp/x y"},
        {{"prefs", "--data-dir"}, false, {}, ""},
        {{"--data-dir", ""}, false, {}, ""},
        {{"--autopilot"}, false, {}, ""},
        {{"prefs", "extra"}, false, {}, ""},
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

TEST(CommandLine, TheDataFolderFollowsTheUsersDataDirectory) {
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultDataDir(), "/data/fieldwork");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(defaultDataDir(), "/home/p/.local/share/fieldwork");
}

} // namespace fw
