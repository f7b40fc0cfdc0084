/*
 * Gathers lines in memory and writes them out in batches, keeping the file made of whole lines.
 * append() only adds to m_pending; the first flush() with something pending goes through open()
 * and cutTornTail(), which check the folder, the file type and the link count and then trim the
 * tail. m_size holds the length up to the last complete batch, the point a failed write is rolled
 * back to. Failure is final: once fail() has set m_failed, later lines are dropped and the file is
 * not opened again.
 */
#include "platform/analytics_sdk/detail/EventFile.h"

#include "platform/engine/Log.h"
#include "platform/engine/RenameNoReplace.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fw::platform::analytics::detail {

// m_path is declared before m_folder and so is ready when the folder's identity is taken from it.
// Taking it now, not at the first flush, is what lets open() notice a folder swapped in between.
EventFile::EventFile(std::filesystem::path path, Log* log)
    : m_path(std::move(path)), m_log(log), m_folder(FolderIdentity::of(m_path.parent_path())) {}

EventFile::~EventFile() {
    flush();
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

// The caller supplies the newline; none is added here.
void EventFile::append(std::string_view line) {
    if (!m_failed) {
        m_pending.append(line);
    }
}

void EventFile::flush() {
    // The file is opened only when there is something to write, so a run without events creates
    // none.
    if (m_pending.empty() || m_failed || (m_fd < 0 && !open())) {
        m_pending.clear();
        return;
    }
    size_t written = 0;
    while (written < m_pending.size()) {
        // write() may take only part of the batch: if 120 of 300 bytes go out, the next round
        // starts at offset 120 with 180 left.
        ssize_t n = ::write(m_fd, m_pending.data() + written, m_pending.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // The reason is copied before ftruncate(), which can overwrite errno.
            std::string reason = std::strerror(errno);
            // Take back the part that did get written, so the file ends on a whole line.
            if (::ftruncate(m_fd, m_size) != 0) {
                reason += " (and the partial line could not be removed)";
            }
            m_pending.clear();
            fail("cannot write " + m_path.string() + ": " + reason);
            return;
        }
        written += static_cast<size_t>(n);
    }
    // Grows only after the whole batch is out. With m_size 500 and a 300-byte batch that stops
    // after 120, the file is cut from 620 back to 500.
    m_size += static_cast<int64_t>(written);
    m_pending.clear();
    if (::fdatasync(m_fd) != 0) {
        fail("cannot sync " + m_path.string() + ": " + std::strerror(errno));
    }
}

bool EventFile::open() {
    const std::filesystem::path folder = m_path.parent_path();
    if (m_folder && !m_folder->stillAt(folder)) {
        fail(FolderIdentity::takenAway(folder));
        return false;
    }
    if (!m_folder) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            fail("cannot create the data folder " + folder.string() + ": " + ec.message());
            return false;
        }
    }
    // No link is followed and a FIFO or device in the file's place opens without
    // waiting for a peer; the check below then refuses everything but a file.
    m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (m_fd < 0) {
        fail("cannot open " + m_path.string() + ": " + std::strerror(errno));
        return false;
    }
    // This check reads the file back, which is why it was opened for reading as well as appending.
    return cutTornTail();
}

// The file is also another name's (a hard link): appending would change that
// file. Our name is moved aside, which leaves the other file as it is, and the
// events go to a new file of our own.
bool EventFile::setLinkedFileAside() {
    ::close(m_fd);
    // Cleared at once, so that no failure below leaves a closed descriptor for the destructor to
    // close again.
    m_fd = -1;
    int renamed = 0;
    for (int n = 1; n <= 1000; ++n) {
        const std::filesystem::path aside = m_path.string() + ".linked-" + std::to_string(n);
        renamed = renameNoReplace(m_path, aside);
        if (renamed == 0) {
            if (m_log) {
                m_log->storageProblem(LogLevel::Warning, StorageProblem::AnalyticsSetAside,
                                      m_path.string() + " is also another file (a hard link); moved it to " +
                                          aside.string() + " and started a new one");
            }
            // O_EXCL refuses a file that has taken the name since the rename, so the one opened
            // here is new and empty and needs no tail check.
            m_fd = ::open(m_path.c_str(),
                          O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
            if (m_fd < 0) {
                fail("cannot open " + m_path.string() + ": " + std::strerror(errno));
                return false;
            }
            m_size = 0;
            return true;
        }
        if (renamed != EEXIST) {
            break;
        }
    }
    fail("cannot use " + m_path.string() + ": it is also another file (a hard link) and cannot be moved aside (" +
         std::strerror(renamed) + ")");
    return false;
}

bool EventFile::cutTornTail() {
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        fail("cannot read the size of " + m_path.string() + ": " + std::strerror(errno));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        fail("cannot use " + m_path.string() + ": not a regular file");
        return false;
    }
    // Tested before any truncation, since cutting the tail would change the other name's file too.
    if (info.st_nlink > 1) {
        return setLinkedFileAside();
    }
    m_size = info.st_size;
    if (m_size == 0) {
        return true;
    }
    // Walk back from the end to the last newline; everything after it is torn.
    int64_t end = m_size;
    int64_t keep = 0;
    char buffer[4096];
    while (end > 0) {
        // Blocks are read from the end backwards: a 10000-byte file without newlines is read from
        // 5904, then 1808, then 0. Finding none leaves keep at 0 and empties the file.
        int64_t start = std::max<int64_t>(0, end - static_cast<int64_t>(sizeof buffer));
        ssize_t n = ::pread(m_fd, buffer, static_cast<size_t>(end - start), start);
        if (n <= 0) {
            fail("cannot read " + m_path.string() + ": " + std::strerror(errno));
            return false;
        }
        const char* newline = static_cast<const char*>(::memrchr(buffer, '\n', static_cast<size_t>(n)));
        if (newline) {
            // The newline itself is kept: found at index 95 of a block starting at 5904, it gives
            // a length of 6000.
            keep = start + (newline - buffer) + 1;
            break;
        }
        end = start;
    }
    if (keep == m_size) {
        return true;
    }
    if (::ftruncate(m_fd, keep) != 0) {
        fail("cannot remove the partial last line of " + m_path.string() + ": " + std::strerror(errno));
        return false;
    }
    if (m_log) {
        m_log->warning("Removed a partial last line (" + std::to_string(m_size - keep) + " bytes) from " +
                       m_path.string() + ", left by an interrupted write.");
    }
    m_size = keep;
    return true;
}

void EventFile::fail(const std::string& what) {
    m_failed = true;
    if (m_log) {
        m_log->storageProblem(LogLevel::Error, StorageProblem::AnalyticsNotStored,
                              "Analytics events cannot be stored: " + what +
                                  ". The game goes on without recording them.");
    }
}

} // namespace fw::platform::analytics::detail
