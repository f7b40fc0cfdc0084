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
#include <spawn.h>

extern char** environ;
#endif

namespace fw::platform {

void Device::openLink(const std::string& url) {
    m_links.push_back(url);
    m_linkProblems.push_back(launchLinks ? launch(url) : std::string());
}

std::string Device::launch(const std::string& url) {
    if (url.empty()) {
        return "the link has no address";
    }
#ifdef __EMSCRIPTEN__
    // Only web addresses: a javascript: or data: link would run in the new tab's context.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        return "not a web address: " + url;
    }
    return fwOpenLinkInNewTab(url.c_str()) != 0 ? std::string() : "no browser to open " + url;
#else
    // argv, not a command line: the address reaches the opener as one argument.
    std::string opener = linkOpener;
    char* argv[] = {opener.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        return "cannot start " + opener + ": " + std::strerror(error);
    }
    m_openers.push_back(pid);
    return {};
#endif
}

void Device::reapOpeners() {
    std::erase_if(m_openers, [](int pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

} // namespace fw::platform
