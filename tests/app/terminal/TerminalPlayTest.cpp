// Plays the real program in a real terminal: tmux runs it, keys go in with
// send-keys, and the screen comes back with capture-pane. The program runs in
// real time, so this test waits on the screen (with time limits) instead of
// stepping frames.
#include "platform/prefs/FilePreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace platform = fw::platform;
using namespace std::chrono_literals;

std::optional<fs::path> findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return std::nullopt;
}

// Runs a program with its arguments (no shell) and returns what it printed.
std::string run(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) {
        return {};
    }
    pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return text;
}

// The whole number printed right after `prefix`, if any.
std::optional<int> numberAfter(const std::string& text, const std::string& prefix) {
    size_t at = text.find(prefix);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    at += prefix.size();
    size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    return end > at ? std::optional<int>(std::stoi(text.substr(at, end - at))) : std::nullopt;
}

// The key of a button "[k] label" (digit or letter), the label whole.
std::optional<char> buttonKey(const std::string& shown, const std::string& label) {
    for (size_t at = shown.find("] " + label); at != std::string::npos;
         at = shown.find("] " + label, at + 1)) {
        size_t after = at + 2 + label.size();
        bool whole = after >= shown.size() || shown.compare(after, 2, "  ") == 0 || shown[after] == '\n' ||
                     shown.compare(after, 2, " |") == 0 || shown.compare(after, 2, " (") == 0;
        if (at >= 2 && shown[at - 2] == '[' && std::isalnum(static_cast<unsigned char>(shown[at - 1])) &&
            whole) {
            return shown[at - 1];
        }
    }
    return std::nullopt;
}

std::string readFile(const fs::path& path) {
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "r")) {
        char buffer[256];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            text.append(buffer, n);
        }
        std::fclose(file);
    }
    return text;
}

std::string shellQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

class TerminalPlay : public ::testing::Test {
protected:
    void SetUp() override {
        auto found = findOnPath("tmux");
        if (!found) {
            GTEST_SKIP() << "tmux is not installed: the terminal play-through is skipped";
        }
        tmux = found->string();
        program = fs::path(FIELDWORK_BINARY_DIR) / "fieldwork";
        ASSERT_TRUE(fs::exists(program)) << program;
        char pattern[] = "/tmp/fieldwork-terminal-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dataHome = pattern;
        socket = "fieldwork-test-" + std::to_string(getpid());
        fs::create_directories(dataHome / "bin");
        const fs::path opener = dataHome / "bin" / "xdg-open";
        if (FILE* script = std::fopen(opener.c_str(), "w")) {
            // It notes each address, then behaves as a text-mode browser might: it
            // writes to its output, its error and the terminal, and reads a key.
            std::fputs("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.links\"\n"
                       "echo OPENER-WAS-HERE; echo OPENER-WAS-HERE >&2; echo OPENER-WAS-HERE > /dev/tty\n"
                       "if read -r line; then printf 'took a key: %s\\n' \"$line\" >> \"$0.links\"; fi\n",
                       script);
            std::fclose(script);
        }
        fs::permissions(opener, fs::perms::owner_all);
    }

    // The program on a fresh data folder, started as the README says: no arguments,
    // in a terminal with no display (where there is one, no arguments open a window).
    // Links go to a stand-in opener that notes them, never to a real browser.
    std::string playCommand(const std::string& term = "xterm-256color") const {
        return "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + shellQuoted(dataHome.string()) +
               " TERM=" + term + " PATH=" + shellQuoted((dataHome / "bin").string()) + ":\"$PATH\" " +
               shellQuoted(program.string());
    }
    void startGame(const std::string& before = "") {
        tmuxRun({"new-session", "-d", "-x", "80", "-y", "24", "-s", "play",
                 before + playCommand() + "; echo \"fieldwork exited with $?\"; sleep 600"});
    }
    // An interactive shell with job control, for Ctrl-Z and fg.
    void startShell() {
        tmuxRun({"new-session", "-d", "-x", "80", "-y", "24", "-s", "play",
                 "env PS1='$ ' bash --norc --noprofile -i"});
    }

    // What `fieldwork prefs` lists for the data folder.
    std::string storedPreferences() {
        return run({program.string(), "prefs", "--data-dir", (dataHome / "fieldwork").string()});
    }
    // A player who has played before: the profile is done and coins are saved up.
    void storeBeforeStart(int coins) {
        fs::create_directories(dataHome / "fieldwork");
        platform::PreferenceStore store(
            std::make_unique<platform::FilePreferenceBackend>(dataHome / "fieldwork" / "prefs.txt"));
        store.setInt("ProfilePanel", 1);
        store.setInt("Coin", coins);
        store.save();
    }

    void TearDown() override {
        if (!tmux.empty()) {
            tmuxRun({"kill-server"});
            std::error_code ignored;
            fs::remove_all(dataHome, ignored);
        }
    }

    std::string tmuxRun(std::vector<std::string> args) {
        args.insert(args.begin(), {tmux, "-L", socket});
        return run(args);
    }
    std::string screen() { return tmuxRun({"capture-pane", "-p", "-t", "play"}); }
    void keys(const std::string& key) { tmuxRun({"send-keys", "-t", "play", key}); }

    // Waits until the screen shows the text; full-screen ads met on the way are
    // watched until they can be closed, then closed, as a player would.
    bool waitFor(const std::string& text, std::chrono::seconds limit = 20s) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            std::string shown = screen();
            if (shown.find(text) != std::string::npos) {
                return true;
            }
            if (shown.find("Press x to close") != std::string::npos &&
                shown.find("Reward in") == std::string::npos) {
                keys("x");
            }
            std::this_thread::sleep_for(100ms);
        }
        ADD_FAILURE() << "never saw \"" << text << "\"; the screen:\n" << screen();
        return false;
    }

    bool waitGone(const std::string& text, std::chrono::seconds limit = 10s) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (screen().find(text) == std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(100ms);
        }
        ADD_FAILURE() << "\"" << text << "\" stayed; the screen:\n" << screen();
        return false;
    }

    // Presses the on-screen button with this label: by its number when it has
    // one, else by moving the focus onto it with Tab and pressing Enter.
    bool press(const std::string& label) {
        if (!waitFor(label)) {
            return false;
        }
        if (std::optional<char> key = buttonKey(screen(), label)) {
            keys(std::string(1, *key));
            return true;
        }
        for (int i = 0; i < 40; ++i) {
            keys("Tab");
            std::this_thread::sleep_for(60ms);
            std::string shown = screen();
            size_t focused = shown.find(">[");
            size_t tagEnd = focused == std::string::npos ? focused : shown.find(']', focused);
            if (tagEnd != std::string::npos &&
                shown.compare(tagEnd + 1, label.size() + 1, " " + label) == 0) {
                keys("Enter");
                return true;
            }
        }
        ADD_FAILURE() << "no button \"" << label << "\" to press; the screen:\n" << screen();
        return false;
    }

    // Drives with the touch buttons, as a player reading the status line would:
    // turn towards the marker's bearing, keep the gas on, until `arrived` shows.
    bool driveToTheMarker(const std::string& arrived, std::chrono::seconds limit) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            std::string shown = screen();
            if (shown.find(arrived) != std::string::npos) {
                return true;
            }
            std::optional<int> facing = numberAfter(shown, "facing ");
            size_t marker = shown.find("* ");
            std::optional<int> bearing =
                marker == std::string::npos ? std::nullopt : numberAfter(shown.substr(marker), "m at ");
            if (facing && bearing) {
                int turn = (*bearing - *facing + 540) % 360 - 180;
                keys("Up");
                if (std::abs(turn) > 10) {
                    keys(turn > 0 ? "Right" : "Left");
                }
            }
            std::this_thread::sleep_for(80ms);
        }
        ADD_FAILURE() << "never arrived (\"" << arrived << "\"); the screen:\n" << screen();
        return false;
    }

    std::string tmux;
    fs::path program;
    std::string socket;
    fs::path dataHome;
};

TEST_F(TerminalPlay, FromAFreshDataFolderIntoTheFirstLevelAndOut) {
    startGame();
    // First start: the consent form over the profile page.
    ASSERT_TRUE(press("Consent"));
    ASSERT_TRUE(waitFor("Your profile"));
    ASSERT_TRUE(press("Avatar 2"));
    ASSERT_TRUE(press("United Kingdom"));
    ASSERT_TRUE(press("Save"));

    ASSERT_TRUE(waitFor("Fieldwork"));
    // A link opens without holding up the game, and the player sees its address.
    // The opener gets nothing of the game's terminal: not its screen, not its keys.
    ASSERT_TRUE(press("Rate Us"));
    ASSERT_TRUE(waitFor("Opening "));
    EXPECT_TRUE(waitFor("id=org.fieldwork.game"));
    EXPECT_NE(readFile(dataHome / "bin" / "xdg-open.links").find("id=org.fieldwork.game"), std::string::npos);
    ASSERT_TRUE(press("Play"));
    ASSERT_TRUE(waitFor("Garage"));
    EXPECT_EQ(screen().find("OPENER-WAS-HERE"), std::string::npos) << screen();
    EXPECT_EQ(readFile(dataHome / "bin" / "xdg-open.links").find("took a key"), std::string::npos);
    ASSERT_TRUE(press("Select"));
    ASSERT_TRUE(press("City Mode"));
    ASSERT_TRUE(waitFor("Choose a level"));
    EXPECT_TRUE(waitFor("Level 2 (locked)"));
    ASSERT_TRUE(press("Level 1"));
    ASSERT_TRUE(waitFor("Choose the weather"));
    EXPECT_TRUE(waitFor("[ ] Night (locked)"));
    ASSERT_TRUE(press("Day"));

    ASSERT_TRUE(waitFor(" Gameplay ", 30s));
    // The introduction plays, then the player takes over.
    ASSERT_TRUE(waitFor("The cultivator is waiting by the shed.", 30s));
    ASSERT_TRUE(waitFor("steer wheel", 30s));
    ASSERT_TRUE(press("Steering"));
    ASSERT_TRUE(waitFor("steer buttons"));
    EXPECT_TRUE(waitFor("+- map -")) << "the small map in its corner";
    EXPECT_TRUE(waitFor("gas 0% 0km/h")) << "the speed beside the gas";
    EXPECT_TRUE(waitFor("Task: pick up the cultivator by the shed."))
        << "the task stays on screen, said once";
    EXPECT_EQ(screen().find("Goal: "), std::string::npos);
    // Esc is the phone's back key: in a level it pauses, and again resumes.
    keys("Escape");
    ASSERT_TRUE(waitFor("+- Paused -"));
    keys("Escape");
    ASSERT_TRUE(waitGone("+- Paused -"));
    ASSERT_TRUE(driveToTheMarker("Cultivator hitched", 120s));
    ASSERT_TRUE(waitFor("Level Complete", 30s));
    ASSERT_TRUE(waitFor("Next"));

    // Leaving asks first; the terminal is given back and the program ends well.
    keys("q");
    ASSERT_TRUE(waitFor("Quit fieldwork?"));
    keys("n");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(screen().find("Quit fieldwork?"), std::string::npos);
    keys("q");
    ASSERT_TRUE(waitFor("Quit fieldwork?"));
    keys("y");
    ASSERT_TRUE(waitFor("fieldwork exited with 0"));
}

TEST_F(TerminalPlay, TheMenuSpendsCoinsOnlyOnAConfirmedPurchaseAndKeepsTheVolume) {
    storeBeforeStart(5000);
    startGame();
    ASSERT_TRUE(press("Consent"));
    ASSERT_TRUE(press("Play"));
    ASSERT_TRUE(waitFor("Farmhand 60"));
    std::optional<char> next = buttonKey(screen(), ">");
    ASSERT_TRUE(next) << screen();
    // A hasty player: the next-tractor key twice, then once more on the last tractor.
    keys(std::string(1, *next));
    keys(std::string(1, *next));
    ASSERT_TRUE(waitFor("Titan 180"));
    keys(std::string(1, *next));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(waitFor("Coins: 5000")) << "no key spent anything";

    std::optional<char> buy = buttonKey(screen(), "Buy");
    ASSERT_TRUE(buy) << screen();
    keys(std::string(1, *buy));
    ASSERT_TRUE(waitFor("Buy for 5000$? (y / n)"));
    keys(std::string(1, *buy));
    keys("n");
    ASSERT_TRUE(waitGone("Buy for 5000$?"));
    EXPECT_TRUE(waitFor("Coins: 5000"));
    keys(std::string(1, *buy));
    ASSERT_TRUE(waitFor("Buy for 5000$? (y / n)"));
    keys("y");
    ASSERT_TRUE(waitFor("Tractor unlocked!"));
    EXPECT_TRUE(waitFor("Coins: 0"));
    EXPECT_EQ(screen().find("Unlock: Watch Ad"), std::string::npos) << "an owned tractor is not offered";

    // Settings: Tab to the music volume, move it with the arrows.
    ASSERT_TRUE(press("Back"));
    ASSERT_TRUE(waitFor("Choose a mode"));
    ASSERT_TRUE(press("Back"));
    ASSERT_TRUE(waitFor("Rate Us"));
    ASSERT_TRUE(press("Settings"));
    ASSERT_TRUE(waitFor("Music Volume"));
    bool focused = false;
    for (int i = 0; i < 20 && !focused; ++i) {
        keys("Tab");
        std::this_thread::sleep_for(60ms);
        std::string shown = screen();
        size_t at = shown.find(">[");
        focused = at != std::string::npos && shown.find("] Music Volume", at) == shown.find(']', at);
    }
    ASSERT_TRUE(focused) << screen();
    keys("Left");
    keys("Left");
    keys("Left");
    ASSERT_TRUE(waitFor("Music Volume [########........] 50%"));
    keys("q");
    ASSERT_TRUE(waitFor("Quit fieldwork?"));
    keys("y");
    ASSERT_TRUE(waitFor("fieldwork exited with 0"));
    std::string stored = storedPreferences();
    EXPECT_NE(stored.find("Coin\tint\t0"), std::string::npos) << stored;
    EXPECT_NE(stored.find("Truck2\tint\t1"), std::string::npos) << stored;
    EXPECT_NE(stored.find("volume\tfloat\t0.5"), std::string::npos) << stored;
}

TEST_F(TerminalPlay, CtrlZAndFgSendTheGameAwayAndBackAndCtrlCEndsItAsInterrupted) {
    startShell();
    keys(playCommand());
    keys("Enter");
    ASSERT_TRUE(waitFor("[1] Consent"));

    keys("C-z");
    ASSERT_TRUE(waitFor("Stopped")) << "the shell has its screen back";
    keys("fg");
    keys("Enter");
    ASSERT_TRUE(waitFor("[1] Consent")) << "the whole screen is drawn again";

    // Ctrl-C is SIGINT: the game saves and ends as a program the shell interrupted.
    keys("C-c");
    ASSERT_TRUE(waitFor("$ "));
    keys("echo \"exit status $?\"");
    keys("Enter");
    EXPECT_TRUE(waitFor("exit status 130"));
}

// On a full disk the player is told on screen, once per kind of failure; a
// termination signal then saves what it can and ends with 128 + the signal,
// and once the screen is given back every problem is said again on stderr.
TEST_F(TerminalPlay, StorageFailuresAreShownOnScreenAndATerminationSignalEndsTheGame) {
    const fs::path pidFile = dataHome / "pid";
    // The game's pid first, then SIGXFSZ ignored and a file-size limit of 0: every
    // write to a file fails as on a full disk.
    startGame("sh -c 'echo $$ > " + pidFile.string() + "; trap \"\" XFSZ; ulimit -f 0; exec \"$@\"' - ");
    ASSERT_TRUE(press("Consent"));
    ASSERT_TRUE(waitFor("! Consent answer not stored"));
    ASSERT_TRUE(waitFor("Your profile"));

    std::optional<int> pid = numberAfter(readFile(pidFile), "");
    ASSERT_TRUE(pid);
    ::kill(*pid, SIGTERM);
    ASSERT_TRUE(waitFor("fieldwork exited with 143"));
    const std::string shown = screen();
    EXPECT_NE(shown.find("fieldwork: Consent answer not stored"), std::string::npos) << shown;
    EXPECT_NE(shown.find("fieldwork: progress not saved"), std::string::npos) << shown;
}

// A terminal that cannot place the cursor would show a blank screen; the
// program says so instead and touches no data.
// Below 80x24 the game says how big the terminal must be and waits; made
// larger, it plays from where it waited.
TEST_F(TerminalPlay, ATooSmallTerminalSaysWhatItNeedsAndTheGameWaits) {
    tmuxRun({"new-session", "-d", "-x", "60", "-y", "20", "-s", "play",
             playCommand() + "; echo \"fieldwork exited with $?\"; sleep 600"});
    ASSERT_TRUE(waitFor("at least 80x24")) << screen();
    EXPECT_NE(screen().find("this one is 60x20"), std::string::npos) << screen();
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(screen().find("Privacy"), std::string::npos) << "nothing of the game, cut off:\n" << screen();
    tmuxRun({"resize-window", "-t", "play", "-x", "80", "-y", "24"});
    EXPECT_TRUE(waitFor("Privacy")) << "the consent question, once the terminal is large enough:\n" << screen();
}

TEST_F(TerminalPlay, ATerminalWithoutCursorAddressingIsAClearError) {
    tmuxRun({"new-session", "-d", "-x", "80", "-y", "24", "-s", "play",
             playCommand("dumb") + "; echo \"fieldwork exited with $?\"; sleep 600"});
    ASSERT_TRUE(waitFor("fieldwork exited with 2"));
    EXPECT_NE(screen().find("cannot place the cursor"), std::string::npos) << screen();
    EXPECT_FALSE(fs::exists(dataHome / "fieldwork"));
}

} // namespace
