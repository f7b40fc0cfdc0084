#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace fw {

std::string usage() {
    return "usage: fieldwork [--help] [--version]\n"
           "       fieldwork --autoplay [--seed N] [--levels N] [--offline] [--memory-mb M]\n"
           "                 [--ads-fill F] [--ads-latency S] [--data-dir D] [--quiet]\n"
           "                 [--frames DIR [--every S]]\n"
           "       fieldwork --window [--data-dir D]\n"
           "       fieldwork --terminal [--data-dir D]\n"
           "       fieldwork prefs [--data-dir D]\n"
           "\n"
           "  (no arguments)  play in a window where there is a display, else in the terminal,\n"
           "                  else headless with the autopilot\n"
           "  --window        play in a window\n"
           "  --terminal      play in the terminal\n"
           "  --autoplay      play headless with the autopilot and print what happens\n"
           "  --seed N        seed of the simulated ad network (default 1)\n"
           "  --levels N      stop after N completed levels (default: through level 10 and back\n"
           "                  to the main menu)\n"
           "  --offline       play with no network\n"
           "  --memory-mb M   the device's memory size in MB (default 4096)\n"
           "  --ads-fill F    chance 0..1 that an ad load fills (default 1)\n"
           "  --ads-latency S seconds an ad load takes (default 0.5)\n"
           "  --quiet         print the summary line only\n"
           "  --frames DIR    write pictures of the game as played (PNG files) into DIR\n"
           "  --every S       game seconds between pictures (default 5)\n"
           "  prefs           print the stored preferences: name, type and value, tab-separated\n"
           "  --data-dir D    the folder holding preferences, consent and analytics events\n"
           "                  (default: $XDG_DATA_HOME/fieldwork, else ~/.local/share/fieldwork)\n";
}

namespace {

// The whole text must be the number; no sign, spaces or trailing characters.
template <class T>
std::optional<T> parseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty() || text[0] == '-' || text[0] == '+') {
        return std::nullopt;
    }
    return value;
}

using ValueSetter = std::function<std::string(CommandLine&, const std::string&)>;

std::string setInt(int& target, const std::string& text, int min, int max, const char* what) {
    auto value = parseNumber<int>(text);
    if (!value || *value < min || *value > max) {
        return std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
               std::to_string(max);
    }
    target = *value;
    return {};
}

std::string setDouble(double& target, const std::string& text, double min, double max, const char* what) {
    auto value = parseNumber<double>(text);
    if (!value || !std::isfinite(*value) || *value < min || *value > max) {
        return std::string(what) + " must be a number from " + std::to_string(min) + " to " +
               std::to_string(max);
    }
    target = *value;
    return {};
}

// Options of --autoplay that take a value, with their checks.
const std::map<std::string, ValueSetter>& autoplayValueOptions() {
    static const std::map<std::string, ValueSetter> options = {
        {"--seed",
         [](CommandLine& c, const std::string& v) -> std::string {
             auto seed = parseNumber<uint64_t>(v);
             if (!seed) {
                 return "--seed must be a whole number from 0";
             }
             c.autoplay.seed = *seed;
             return {};
         }},
        {"--levels", [](CommandLine& c,
                        const std::string& v) { return setInt(c.autoplay.levels, v, 1, 1000, "--levels"); }},
        {"--memory-mb",
         [](CommandLine& c, const std::string& v) {
             return setInt(c.autoplay.memoryMB, v, 1, 1 << 20, "--memory-mb");
         }},
        {"--ads-fill",
         [](CommandLine& c, const std::string& v) {
             return setDouble(c.autoplay.adsFill, v, 0.0, 1.0, "--ads-fill");
         }},
        {"--frames",
         [](CommandLine& c, const std::string& v) -> std::string {
             if (v.empty()) {
                 return "--frames needs a folder";
             }
             c.autoplay.framesDir = v;
             return {};
         }},
        {"--every",
         [](CommandLine& c, const std::string& v) {
             return setDouble(c.autoplay.framesEvery, v, 0.05, 3600.0, "--every");
         }},
        {"--ads-latency",
         [](CommandLine& c, const std::string& v) {
             return setDouble(c.autoplay.adsLatency, v, 0.0, 60.0, "--ads-latency");
         }},
    };
    return options;
}

} // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLine command;
    if (args.empty()) {
        command.action = CommandLine::Action::Play;
        return {command, {}};
    }
    size_t i = 0;
    if (args[i] == "prefs") {
        command.action = CommandLine::Action::Prefs;
        ++i;
    } else if (args[i] == "--autoplay") {
        command.action = CommandLine::Action::Autoplay;
        ++i;
    } else if (args[i] == "--window") {
        command.action = CommandLine::Action::Window;
        ++i;
    } else if (args[i] == "--terminal") {
        command.action = CommandLine::Action::Terminal;
        ++i;
    }
    const bool autoplay = command.action == CommandLine::Action::Autoplay;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            return {CommandLine{CommandLine::Action::Help, {}, {}}, {}};
        }
        if (arg == "--version") {
            return {CommandLine{CommandLine::Action::Version, {}, {}}, {}};
        }
        if (arg == "--data-dir") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                return {std::nullopt, "--data-dir needs a folder"};
            }
            command.dataDir = args[++i];
            continue;
        }
        if (autoplay && arg == "--offline") {
            command.autoplay.offline = true;
            continue;
        }
        if (autoplay && arg == "--quiet") {
            command.autoplay.quiet = true;
            continue;
        }
        if (auto found = autoplayValueOptions().find(arg);
            autoplay && found != autoplayValueOptions().end()) {
            if (i + 1 >= args.size()) {
                return {std::nullopt, arg + " needs a value"};
            }
            if (std::string error = found->second(command, args[++i]); !error.empty()) {
                return {std::nullopt, error};
            }
            continue;
        }
        return {std::nullopt, "unknown option '" + arg + "'"};
    }
    return {command, {}};
}

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/fieldwork";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/fieldwork";
    }
    return "fieldwork-data";
}

} // namespace fw
