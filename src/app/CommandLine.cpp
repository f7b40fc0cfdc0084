/*
 * Turns the program's arguments into a CommandLine or a one-line error, and works out the default
 * data folder. parseCommandLine walks the arguments once: plain flags are handled in the loop,
 * while options with a value are looked up in a table whose setters check the text and store it in
 * the settings. A setter reports failure by returning a message, and an empty string means
 * success. Rules that depend on several options are checked after the loop, since the order of
 * options is free.
 */
#include "app/CommandLine.h"

#include "platform/engine/CharConv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

namespace fw {

// The ranges and defaults in this text are written by hand, so a change to a bound in
// valueOptions() or to a default in AutoplaySettings has to be made here too.
std::string usage() {
    return "usage: fieldwork [--data-dir D] [--offline] [--seed N] [--memory-mb M] [--ads-fill F]\n"
           "                 [--ads-latency S] [--terminal | --window]\n"
           "       fieldwork --autoplay [--levels N] [--quiet] [--frames DIR [--every S]]\n"
           "                 [the options above but the front end]\n"
           "       fieldwork prefs [--data-dir D]\n"
           "       fieldwork --help | --version\n"
           "\n"
           "  (no --autoplay)  play the game in the terminal (--terminal, the default) or a window\n"
           "                   (--window)\n"
           "  --autoplay       play headless with the autopilot and print what happens; without\n"
           "                   --data-dir on a store in memory, leaving your own game untouched\n"
           "  --seed N         seed of the simulated ad network (default 1)\n"
           "  --levels N       stop after N completed levels, 1 to 10 (default: through level 10\n"
           "                   and back to the main menu)\n"
           "  --offline        play with no network\n"
           "  --memory-mb M    the device's memory size in MB (default 4096)\n"
           "  --ads-fill F     chance 0 to 1 that an ad load fills (default 1)\n"
           "  --ads-latency S  seconds an ad load takes, 0 to 60 (default 0.5)\n"
           "  --quiet          print the summary line only (problems still go to stderr)\n"
           "  --frames DIR     with --autoplay: write pictures of the game as played (PNG files)\n"
           "                   into DIR, with no display needed\n"
           "  --every S        game seconds between pictures, 0.05 to 3600 (default 5)\n"
           "  prefs            print the stored preferences: name, type and value, tab-separated\n"
           "  --data-dir D     the folder holding preferences, consent and analytics events\n"
           "                   (default: $XDG_DATA_HOME/fieldwork, else ~/.local/share/fieldwork);\n"
           "                   one game at a time uses a folder\n";
}

namespace {

// The whole text must be the number; no sign, spaces or trailing characters.
template <class T>
std::optional<T> parseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = platform::fromChars(text.data(), end, value);
    // Stopping before the end means trailing characters, so "12x" is refused, and a value too
    // large for T comes back as an error code. The empty check stands before text[0] is looked at.
    // The sign check also refuses "-0", which would otherwise pass a lower bound of 0.
    if (ec != std::errc() || ptr != end || text.empty() || text[0] == '-' || text[0] == '+') {
        return std::nullopt;
    }
    return value;
}

// A bound as people write it: 0, 1, 0.5, 60.
std::string written(double value) {
    char text[32];
    // %g drops trailing zeros, so 3600.0 reads "3600" and 0.05 reads "0.05"; it keeps six
    // significant digits, enough for the bounds in use.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

using ValueSetter = std::function<std::string(AutoplaySettings&, const std::string&)>;

// Both bounds are allowed values, and target is left as it was when the text is refused. The
// option's name comes in as `what` to open the error line.
std::string setInt(int& target, const std::string& text, int min, int max, const std::string& what) {
    auto value = parseNumber<int>(text);
    if (!value || *value < min || *value > max) {
        return what + " must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    }
    target = *value;
    return {};
}

std::string setDouble(double& target, const std::string& text, double min, double max,
                      const std::string& what) {
    auto value = parseNumber<double>(text);
    // The finite check is needed for NaN, which compares false with both bounds and would
    // otherwise slip through the range test.
    if (!value || !std::isfinite(*value) || *value < min || *value > max) {
        return what + " must be a number from " + written(min) + " to " + written(max);
    }
    target = *value;
    return {};
}

// One entry of the option table: the setter, and whether the option makes sense with --autoplay
// alone, which parseCommandLine checks at the end.
struct ValueOption {
    bool autoplayOnly;
    ValueSetter set;
};

// The game's options that take a value, with their checks.
const std::map<std::string, ValueOption>& valueOptions() {
    // Built on the first call and shared afterwards. The setters capture nothing and write to the
    // settings handed to them, so one parse leaves nothing behind for the next. A new option that
    // takes a value needs just an entry here and a line in usage().
    static const std::map<std::string, ValueOption> options = {
        {"--seed",
         {false,
          [](AutoplaySettings& a, const std::string& v) -> std::string {
              // Read directly as 64 bits, so the type itself is the range: 18446744073709551615 is
              // accepted and one more is refused as out of range.
              auto seed = parseNumber<uint64_t>(v);
              if (!seed) {
                  return "--seed must be a whole number from 0 to 18446744073709551615";
              }
              a.seed = *seed;
              return {};
          }}},
        {"--levels",
         {true,
          [](AutoplaySettings& a, const std::string& v) { return setInt(a.levels, v, 1, 10, "--levels"); }}},
        {"--memory-mb",
         {false, [](AutoplaySettings& a,
                    const std::string& v) { return setInt(a.memoryMB, v, 1, 1 << 20, "--memory-mb"); }}},
        {"--ads-fill",
         {false, [](AutoplaySettings& a,
                    const std::string& v) { return setDouble(a.adsFill, v, 0.0, 1.0, "--ads-fill"); }}},
        {"--frames",
         {true,
          [](AutoplaySettings& a, const std::string& v) -> std::string {
              if (v.empty()) {
                  return "--frames needs a folder";
              }
              a.framesDir = v;
              return {};
          }}},
        {"--every",
         {true, [](AutoplaySettings& a,
                   const std::string& v) { return setDouble(a.framesEvery, v, 0.05, 3600.0, "--every"); }}},
        {"--ads-latency",
         {false,
          [](AutoplaySettings& a, const std::string& v) {
              return setDouble(a.adsLatency, v, 0.0, 60.0, "--ads-latency");
          }}},
    };
    return options;
}

// An argument inside an error line: control bytes escaped, so that what was
// typed (or passed by a script) cannot move the cursor or end the line.
std::string shown(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) {
        // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20. As
        // unsigned they pass unchanged, so UTF-8 names stay readable.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            // An escape byte becomes the four characters \x1b, which fit the buffer with their
            // terminator.
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "'";
}

ParseResult refused(std::string error) {
    return {std::nullopt, std::move(error)};
}

} // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLine command;
    command.action = CommandLine::Action::Play;
    size_t i = 0;
    // The word counts in first place alone; anywhere later it is refused as an unexpected
    // argument.
    const bool prefs = !args.empty() && args[0] == "prefs";
    if (prefs) {
        command.action = CommandLine::Action::Prefs;
        ++i;
    }
    // Checked once all is read, as --autoplay may come after them.
    std::string autoplayOnly;
    std::string frontEndOption;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Help wins over whatever follows it, which is not even read, but an error in an
            // earlier argument is reported first. --version works the same way.
            return {CommandLine{CommandLine::Action::Help, {}, {}, {}}, {}};
        }
        if (arg == "--version") {
            return {CommandLine{CommandLine::Action::Version, {}, {}, {}}, {}};
        }
        if (arg == "--data-dir") {
            // An empty folder is refused because an empty dataDir already means that none was
            // given.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                return refused("--data-dir needs a folder");
            }
            command.dataDir = args[++i];
            continue;
        }
        // Placed after help, version and --data-dir, so that prefs accepts those and refuses
        // everything else.
        if (prefs) {
            return refused("prefs takes no " + std::string(arg.starts_with("-") ? "option " : "argument ") +
                           shown(arg));
        }
        if (arg == "--autoplay") {
            command.action = CommandLine::Action::Autoplay;
            continue;
        }
        if (arg == "--terminal" || arg == "--window") {
            // Repeating the same front end is harmless; naming both is an error, in either order.
            if (!frontEndOption.empty() && frontEndOption != arg) {
                return refused(frontEndOption + " and " + arg + " cannot be combined");
            }
            frontEndOption = arg;
            command.frontEnd = arg == "--terminal" ? FrontEnd::Terminal : FrontEnd::Window;
            continue;
        }
        if (arg == "--offline") {
            command.autoplay.offline = true;
            continue;
        }
        if (arg == "--quiet") {
            command.autoplay.quiet = true;
            // Holds the latest such option, the one the error names: "--levels 3 --quiet" without
            // --autoplay complains about --quiet.
            autoplayOnly = arg;
            continue;
        }
        if (auto found = valueOptions().find(arg); found != valueOptions().end()) {
            if (i + 1 >= args.size()) {
                return refused(arg + " needs a value");
            }
            // The next argument is taken as the value whatever it looks like, and ++i keeps the
            // loop from reading it again. So "--seed --quiet" fails as a bad number. When an
            // option is repeated, the last value stands.
            if (std::string error = found->second.set(command.autoplay, args[++i]); !error.empty()) {
                return refused(error);
            }
            if (found->second.autoplayOnly) {
                autoplayOnly = arg;
            }
            continue;
        }
        return refused(arg.starts_with("-") ? "unknown option " + shown(arg)
                                            : "unexpected argument " + shown(arg));
    }
    const bool autoplay = command.action == CommandLine::Action::Autoplay;
    // This also covers prefs in principle, but there the loop has already refused such options.
    if (!autoplay && !autoplayOnly.empty()) {
        return refused(autoplayOnly + " is an option of --autoplay");
    }
    if (autoplay && !frontEndOption.empty()) {
        return refused(frontEndOption + " and --autoplay cannot be combined");
    }
    return {command, {}};
}

DefaultDataDir defaultDataDir() {
    // The base-directory convention: a relative XDG_DATA_HOME is invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return {std::string(xdg) + "/fieldwork", {}};
    }
    // An empty HOME counts as unset; otherwise the path would start at the root of the file
    // system.
    if (const char* home = std::getenv("HOME"); home && *home) {
        return {std::string(home) + "/.local/share/fieldwork", {}};
    }
    return {{}, "no data folder: HOME is not set; name one with --data-dir D"};
}

} // namespace fw
