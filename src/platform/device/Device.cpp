/*
 * Records opened links and, when launchLinks is set, starts the system's opener, keeping its pid
 * in m_openers until reapOpeners drops it.
 */
#include "platform/device/Device.h"

#include <algorithm>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace fw::platform {

void Device::openLink(const std::string& url) {
    m_links.push_back(url);
    m_linkProblems.push_back(launchLinks ? launch(url) : std::string());
}

std::string Device::launch(const std::string& url) {
    if (url.empty()) {
        return "the link has no address";
    }
    // argv, not a command line: the address reaches the opener as one argument.
    std::string opener = linkOpener;
    char* argv[] = {opener.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (const int error = posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        return "cannot start " + opener + ": " + std::strerror(error);
    }
    m_openers.push_back(pid);
    return {};
}

void Device::reapOpeners() {
    std::erase_if(m_openers, [](int pid) {
        int status = 0;
        // WNOHANG gives 0 while the opener still runs. Its pid (ended) or -1 (no such child) both
        // drop the entry.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

} // namespace fw::platform
