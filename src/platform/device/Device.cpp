#include "platform/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace fw::platform {

void Device::openLink(const std::string& url) {
    m_links.push_back(url);
    if (!launchLinks) {
        return;
    }
    // argv, not a command line: the address reaches the opener as one argument.
    std::string opener = "xdg-open";
    char* argv[] = {opener.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0); // the opener hands the link on and returns at once
    }
}

} // namespace fw::platform
