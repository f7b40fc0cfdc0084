#include "platform/device/Device.h"

#include <algorithm>
#include <cstring>
#include <sys/wait.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// In a browser a link opens in a new tab that gets no handle on the game's page.
// clang-format off
EM_JS(int, fwOpenLinkInNewTab, (const char* url), {
    if (typeof window === "undefined") {
        return 0;
    }
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
    return 1;
});
// clang-format on
#else
#include <fcntl.h>
#include <spawn.h>

extern char** environ;
#endif

namespace fw::platform {

namespace {

#ifndef __EMSCRIPTEN__
// posix_spawn's settings for an opener, undone when the spawn is over.
class OpenerSpawn {
public:
    OpenerSpawn() {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawnattr_init(&m_attributes);
        // Nothing of the game's terminal reaches the opener: a text-mode browser
        // started on it would take the player's keys, and its errors would be
        // printed over the game.
        posix_spawn_file_actions_addopen(&m_actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&m_actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&m_actions, 2, "/dev/null", O_WRONLY, 0);
        // A session of its own: no controlling terminal, and the game's Ctrl-C is not its.
        posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSID);
    }
    ~OpenerSpawn() {
        posix_spawnattr_destroy(&m_attributes);
        posix_spawn_file_actions_destroy(&m_actions);
    }
    OpenerSpawn(const OpenerSpawn&) = delete;
    OpenerSpawn& operator=(const OpenerSpawn&) = delete;

    const posix_spawn_file_actions_t* actions() const { return &m_actions; }
    const posix_spawnattr_t* attributes() const { return &m_attributes; }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attributes;
};
#endif

// Why an opener that has ended did not open its link; empty when it did.
std::string openerFailure(const std::string& opener, int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        return "could not open it: " + opener + " exited with status " + std::to_string(WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return "could not open it: " + opener + " was ended by signal " + std::to_string(WTERMSIG(status));
    }
    return {};
}

} // namespace

void Device::openLink(const std::string& url) {
    m_links.push_back(url);
    m_linkProblems.push_back(launchLinks ? launch(url) : std::string());
}

std::string Device::launch(const std::string& url) {
    if (url.empty()) {
        return "could not open it: the link has no address";
    }
#ifdef __EMSCRIPTEN__
    // Only web addresses: a javascript: or data: link would run in the new tab's context.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        return "could not open it: not a web address";
    }
    return fwOpenLinkInNewTab(url.c_str()) != 0 ? std::string() : "could not open it: no browser window";
#else
    // argv, not a command line: the address reaches the opener as one argument.
    std::string opener = linkOpener;
    char* argv[] = {opener.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const OpenerSpawn spawn;
    if (const int error = posix_spawnp(&pid, opener.c_str(), spawn.actions(), spawn.attributes(), argv, environ);
        error != 0) {
        return "could not open it: cannot start " + opener + ": " + std::strerror(error);
    }
    m_openers.push_back({pid, m_links.size() - 1, opener});
    return {};
#endif
}

void Device::reapOpeners() {
    std::erase_if(m_openers, [this](const RunningOpener& running) {
        int status = 0;
        const pid_t ended = waitpid(running.pid, &status, WNOHANG);
        if (ended == running.pid) {
            m_linkProblems[running.link] = openerFailure(running.opener, status);
        }
        return ended != 0;
    });
}

} // namespace fw::platform
