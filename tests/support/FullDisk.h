#pragma once

#include <csignal>
#include <sys/resource.h>

namespace fw {

// For its lifetime every write to a regular file fails as on a full disk
// (EFBIG, as the file-size limit is 0), whoever runs the test: permissions
// stop nothing for root, a size limit does. Pipes and terminals are untouched,
// so the test's own output goes on.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN); // else the first refused write kills the process
        rlimit none = m_previous;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace fw
