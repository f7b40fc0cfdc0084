#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/terminal/TerminalScreen.h"
#include "app/terminal/TerminalSession.h"
#include "platform/engine/Log.h"
#include "platform/prefs/FilePreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/Scenes.h"
#ifdef FIELDWORK_WINDOW
#include "app/window/FrameRecorder.h"
#include "app/window/WindowSession.h"
#endif

#include <charconv>
#include <cstdio>
#include <iostream>

namespace {

// One line per entry: a tab, a newline or a backslash inside a name or a value is
// written as \t, \n or \\ so the three columns always stay three.
std::string column(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string valueText(const fw::platform::PreferenceValue& value) {
    if (auto* i = std::get_if<int32_t>(&value)) {
        return std::to_string(*i);
    }
    if (auto* f = std::get_if<float>(&value)) {
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, *f);
        return std::string(buffer, result.ptr);
    }
    return column(std::get<std::string>(value));
}

int printPrefs(const std::string& dataDir) {
    fw::platform::Log log;
    log.addListener([](const fw::platform::LogEntry& e) { std::cerr << "fieldwork: " << e.text << "\n"; });
    fw::platform::PreferenceStore store(
        std::make_unique<fw::platform::FilePreferenceBackend>(dataDir + "/prefs.txt"), &log);
    for (const auto& entry : store.entries()) {
        std::cout << column(entry.name) << '\t' << fw::platform::preferenceTypeName(entry.type()) << '\t'
                  << valueText(entry.value) << '\n';
    }
    return 0;
}

void printLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

int autoplay(const fw::AutoplaySettings& settings, const std::string& dataDir) {
    if (!settings.framesDir.empty()) {
#ifdef FIELDWORK_WINDOW
        return fw::window::autoplayWithPictures(settings, dataDir, fw::registerScenes, printLine);
#else
        std::cerr << "fieldwork: --frames needs the window front end; " << FIELDWORK_WINDOW_MISSING << "\n";
        return 2;
#endif
    }
    return fw::AutoplayRun::play(settings, dataDir, fw::registerScenes, printLine);
}

int playInWindow(const std::string& dataDir) {
#ifdef FIELDWORK_WINDOW
    return fw::window::playGameInWindow(dataDir);
#else
    std::cerr << "fieldwork: built without the window front end; " << FIELDWORK_WINDOW_MISSING << "\n";
    return 2;
#endif
}

bool windowAvailable() {
#ifdef FIELDWORK_WINDOW
    return fw::window::windowAvailable();
#else
    return false;
#endif
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() && windowAvailable()) {
        return playInWindow(fw::defaultDataDir());
    }
    if (args.empty() && fw::terminal::terminalAvailable()) {
        return fw::terminal::playGameInTerminal(fw::defaultDataDir());
    }
    fw::ParseResult parsed = fw::parseCommandLine(args);
    if (!parsed.command) {
        std::cerr << "fieldwork: " << parsed.error << "\n" << fw::usage();
        return 2;
    }
    const fw::CommandLine& command = *parsed.command;
    switch (command.action) {
    case fw::CommandLine::Action::Version:
        std::printf("fieldwork %s\n", FIELDWORK_VERSION);
        return 0;
    case fw::CommandLine::Action::Prefs:
        return printPrefs(command.dataDir.empty() ? fw::defaultDataDir() : command.dataDir);
    case fw::CommandLine::Action::Autoplay:
    case fw::CommandLine::Action::Play:
        return autoplay(command.autoplay, command.dataDir.empty() ? fw::defaultDataDir() : command.dataDir);
    case fw::CommandLine::Action::Window:
        return playInWindow(command.dataDir.empty() ? fw::defaultDataDir() : command.dataDir);
    case fw::CommandLine::Action::Terminal:
        if (!fw::terminal::terminalAvailable()) {
            std::cerr << "fieldwork: --terminal needs a terminal\n";
            return 2;
        }
        return fw::terminal::playGameInTerminal(command.dataDir.empty() ? fw::defaultDataDir()
                                                                        : command.dataDir);
    case fw::CommandLine::Action::Help:
        break;
    }
    std::cout << fw::usage();
    return 0;
}
