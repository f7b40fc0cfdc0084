/*
 * Runs the argument parser and the lookup of the default data folder over tables of inputs. A
 * parse gives either a command or an error text, and the tests check whichever side applies. The
 * arguments leave out the program name, so an empty list is a plain start of the game. The folder
 * test sets or clears both environment variables for each row, so no row depends on an earlier one
 * or on the user's shell.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fw {

TEST(CommandLine, UnderstandsItsCommandsAndRefusesTheRest) {
    // In refused rows action and dataDir are just fillers, since they are compared only when ok is
    // true. A refusal has to carry some error text, whose wording is checked in a later test.
    struct Case {
        std::vector<std::string> args;
        bool ok;
        CommandLine::Action action;
        std::string dataDir;
    };
    // The rows pin down several rules. A missing or empty value is refused, and prefs accepts
    // --data-dir but not --offline. A number must fill its whole argument, so "12x" and " 1" fail.
    // "nan" and "inf" are refused although the standard conversions to double accept them.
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
        {{"--offline"}, true, CommandLine::Action::Play, ""},
        {{"--autoplay", "--data-dir", "d", "--quiet"}, true, CommandLine::Action::Autoplay, "d"},
        {{"--autoplay", "--seed"}, false, {}, ""},
        {{"--autoplay", "--seed", "-1"}, false, {}, ""},
        {{"--autoplay", "--seed", "12x"}, false, {}, ""},
        {{"--autoplay", "--levels", "0"}, false, {}, ""},
        {{"--autoplay", "--levels", "10"}, true, CommandLine::Action::Autoplay, ""},
        {{"--autoplay", "--levels", "3.5"}, false, {}, ""},
        {{"--autoplay", "--memory-mb", "0"}, false, {}, ""},
        {{"--autoplay", "--ads-fill", "1.5"}, false, {}, ""},
        {{"--autoplay", "--ads-fill", "nan"}, false, {}, ""},
        {{"--autoplay", "--ads-latency", "inf"}, false, {}, ""},
        {{"--autoplay", "--ads-latency", " 1"}, false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ParseResult r = parseCommandLine(c.args);
        // Stops the test on a wrong outcome, so that the command is not dereferenced when there is
        // none.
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
    // Some values sit on the edge of their range. The seed is 2 to the power of 64 minus 1, the
    // largest unsigned 64-bit number, which a signed type or a double could not hold exactly. A
    // latency of 0 is the lowest one allowed.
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

// A relative XDG_DATA_HOME is invalid by the base-directory convention and
// ignored; with no HOME either there is no folder, and the reason says what to do.
TEST(CommandLine, TheDataFolderFollowsTheUsersDataDirectory) {
    // A null pointer means the variable is not set at all, as distinct from set to an empty
    // string. Both must lead to the same result.
    struct Case {
        const char* xdg;
        const char* home;
        std::string path;
    };
    // An absolute XDG_DATA_HOME gets the game's folder directly below it: /data gives
    // /data/fieldwork. The fallback puts .local/share in between: /home/p gives
    // /home/p/.local/share/fieldwork.
    const Case cases[] = {
        {"/data", "/home/p", "/data/fieldwork"},
        {nullptr, "/home/p", "/home/p/.local/share/fieldwork"},
        {"", "/home/p", "/home/p/.local/share/fieldwork"},
        {"data", "/home/p", "/home/p/.local/share/fieldwork"},
        {"./data", nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        // Null is replaced by a text before joining, because appending a null char pointer to a
        // std::string is undefined.
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "(unset)") +
                     " HOME=" + (c.home ? c.home : "(unset)"));
        // The last argument, 1, lets setenv replace a value left by an earlier row or by the
        // shell; rows with null must remove it for the same reason. Both variables have to be in
        // place before defaultDataDir reads them.
        c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        const DefaultDataDir found = defaultDataDir();
        EXPECT_EQ(found.path, c.path);
        // Exactly one of path and error is filled: a path comes without an error, and no path
        // comes with a reason.
        EXPECT_EQ(found.error.empty(), !c.path.empty()) << found.error;
        if (c.path.empty()) {
            EXPECT_NE(found.error.find("--data-dir"), std::string::npos) << found.error;
        }
    }
}

// The game's options play interactively as well as headless, in any order,
// with --autoplay anywhere; options of the autopilot alone need --autoplay.
TEST(CommandLine, TheGamesOptionsWorkWithAndWithoutTheAutopilotInAnyOrder) {
    struct Case {
        std::vector<std::string> args;
        CommandLine::Action action;
        FrontEnd frontEnd;
    };
    // Every row gives the same three settings, folder d, offline and seed 9, so the loop checks
    // them against fixed values while the order, action and front end vary. In the last row
    // --autoplay comes after all the others and must still decide the action.
    const Case cases[] = {
        {{"--data-dir", "d", "--offline", "--seed", "9"}, CommandLine::Action::Play, FrontEnd::Default},
        {{"--seed", "9", "--offline", "--data-dir", "d", "--terminal"},
         CommandLine::Action::Play,
         FrontEnd::Terminal},
        {{"--window", "--seed", "9", "--data-dir", "d", "--offline"},
         CommandLine::Action::Play,
         FrontEnd::Window},
        {{"--seed", "9", "--data-dir", "d", "--autoplay", "--offline"},
         CommandLine::Action::Autoplay,
         FrontEnd::Default},
        {{"--offline", "--data-dir", "d", "--seed", "9", "--autoplay"},
         CommandLine::Action::Autoplay,
         FrontEnd::Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ParseResult r = parseCommandLine(c.args);
        ASSERT_TRUE(r.command) << r.error;
        EXPECT_EQ(r.command->action, c.action);
        EXPECT_EQ(r.command->frontEnd, c.frontEnd);
        EXPECT_EQ(r.command->dataDir, "d");
        // The seed and the offline flag are stored in the autoplay settings even when the action
        // is Play, so interactive games read them from there too.
        EXPECT_EQ(r.command->autoplay.seed, 9u);
        EXPECT_TRUE(r.command->autoplay.offline);
    }
}

// One line naming the problem, ranges as people write them, and what was
// typed shown with its control bytes escaped.
TEST(CommandLine, UsageErrorsNameTheProblemInOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The escape byte comes back as the four visible characters \x1b and the newline as \x0a, so
    // echoing a typed argument can neither clear the terminal nor split the message. A latency of
    // 61 gets its range error without --autoplay because it is an option of the game, whereas
    // --levels 3 is refused there despite its valid value.
    const Case cases[] = {
        {{"--autoplay", "--ads-fill", "2"}, "--ads-fill must be a number from 0 to 1"},
        {{"--ads-latency", "61"}, "--ads-latency must be a number from 0 to 60"},
        {{"--autoplay", "--levels", "11"}, "--levels must be a whole number from 1 to 10"},
        {{"--levels", "3"}, "--levels is an option of --autoplay"},
        {{"--quiet"}, "--quiet is an option of --autoplay"},
        {{"--window", "--autoplay"}, "--window and --autoplay cannot be combined"},
        {{"--window", "--terminal"}, "--window and --terminal cannot be combined"},
        {{"--fast\x1b[2J"}, "unknown option '--fast\\x1b[2J'"},
        {{"--fast\x1b[2J\n"}, "unknown option '--fast\\x1b[2J\\x0a'"},
        {{"play"}, "unexpected argument 'play'"},
        {{"prefs", "--offline"}, "prefs takes no option '--offline'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ParseResult r = parseCommandLine(c.args);
        ASSERT_FALSE(r.command);
        EXPECT_EQ(r.error, c.error);
    }
}

} // namespace fw
