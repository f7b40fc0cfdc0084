/*
 * Decides whether a command line needs the window program, finds that program and becomes it. The
 * caller asks in that order: wanted, then program, then run only with a path that is not empty.
 */
#include "main/WindowHandOver.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace fw {
namespace {

// A variable set to an empty string counts as unset.
bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

} // namespace

bool WindowHandOver::wanted(const CommandLine& command) {
    switch (command.action) {
    case CommandLine::Action::Autoplay:
        return !command.autoplay.framesDir.empty();
    case CommandLine::Action::Play:
        return command.frontEnd == FrontEnd::Window ||
               (command.frontEnd == FrontEnd::Default && (named("DISPLAY") || named("WAYLAND_DISPLAY")));
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
    case CommandLine::Action::Prefs:
        return false;
    }
    return false;
}

std::filesystem::path WindowHandOver::program() {
    std::error_code error;
    // The link names the executable's real file, so starting through a symlink elsewhere still
    // searches the real folder.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) {
        return {};
    }
    std::filesystem::path sibling = self.parent_path() / kProgramName;
    return ::access(sibling.c_str(), X_OK) == 0 ? sibling : std::filesystem::path();
}

std::string WindowHandOver::run(const std::filesystem::path& program, char** argv) {
    ::execv(program.c_str(), argv);
    // A successful execv never comes back, so errno here holds its failure.
    return std::strerror(errno);
}

} // namespace fw
