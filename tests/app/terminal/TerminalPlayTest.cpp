// Plays the real program in a real terminal: tmux runs it, keys go in with
// send-keys, and the screen comes back with capture-pane. The program runs in
// real time, so this test waits on the screen (with time limits) instead of
// stepping frames.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cmath>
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

// The digit of a numbered button "[d] label" (the label whole, not a prefix of a longer one).
std::optional<char> buttonDigit(const std::string& shown, const std::string& label) {
    for (size_t at = shown.find("] " + label); at != std::string::npos;
         at = shown.find("] " + label, at + 1)) {
        size_t after = at + 2 + label.size();
        bool whole = after >= shown.size() || shown.compare(after, 2, "  ") == 0 || shown[after] == '\n' ||
                     shown.compare(after, 2, " |") == 0;
        if (at >= 2 && shown[at - 2] == '[' && std::isdigit(static_cast<unsigned char>(shown[at - 1])) &&
            whole) {
            return shown[at - 1];
        }
    }
    return std::nullopt;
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
    }

    // The program on a fresh data folder, started as the README says: no arguments,
    // in a terminal with no display (where there is one, no arguments open a window).
    std::string playCommand() const {
        return "env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + shellQuoted(dataHome.string()) +
               " TERM=xterm-256color " + shellQuoted(program.string());
    }
    void startGame() {
        tmuxRun({"new-session", "-d", "-x", "80", "-y", "24", "-s", "play",
                 playCommand() + "; echo \"fieldwork exited with $?\"; sleep 600"});
    }
    // An interactive shell with job control, for Ctrl-Z and fg.
    void startShell() {
        tmuxRun({"new-session", "-d", "-x", "80", "-y", "24", "-s", "play",
                 "env PS1='$ ' bash --norc --noprofile -i"});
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

    // Presses the on-screen button with this label: by its number when it has
    // one, else by moving the focus onto it with Tab and pressing Enter.
    bool press(const std::string& label) {
        if (!waitFor(label)) {
            return false;
        }
        if (std::optional<char> digit = buttonDigit(screen(), label)) {
            keys(std::string(1, *digit));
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

    ASSERT_TRUE(waitFor("Main Menu"));
    ASSERT_TRUE(press("Play"));
    ASSERT_TRUE(waitFor("Garage"));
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

TEST_F(TerminalPlay, CtrlZAndFgSendTheGameAwayAndBackAndCtrlCEndsItCleanly) {
    startShell();
    keys(playCommand());
    keys("Enter");
    ASSERT_TRUE(waitFor("[1] Consent"));

    keys("C-z");
    ASSERT_TRUE(waitFor("Stopped")) << "the shell has its screen back";
    keys("fg");
    keys("Enter");
    ASSERT_TRUE(waitFor("[1] Consent")) << "the whole screen is drawn again";

    keys("C-c");
    ASSERT_TRUE(waitFor("$ "));
    keys("echo \"exit status $?\"");
    keys("Enter");
    EXPECT_TRUE(waitFor("exit status 0"));
}

} // namespace
