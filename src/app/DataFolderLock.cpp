#include "app/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fw {

DataFolderLockResult DataFolderLock::acquire(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / kFileName;
    // Neither a link nor a FIFO planted under the name is followed or waited on.
    constexpr int kNoSurprises = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kNoSurprises, 0644);
    if (fd < 0 && errno == EACCES) {
        // A lock file of another user: a lock taken through a read-only
        // descriptor excludes as well as any.
        fd = ::open(file.c_str(), O_RDONLY | kNoSurprises);
        if (fd < 0 && errno == EACCES) {
            struct stat info {};
            if (::lstat(file.c_str(), &info) == 0) {
                return {std::nullopt, "cannot lock the data folder " + folder.string() + ": " + file.string() +
                                          " cannot be opened (" + std::strerror(EACCES) +
                                          "); another user's game may be using the folder"};
            }
            errno = EACCES;
        }
    }
    if (fd < 0) {
        // A folder that cannot be made or written: the game finds it unusable and keeps nothing there.
        if (errno == ENOENT || errno == ENOTDIR || errno == EACCES || errno == EROFS) {
            return {};
        }
        return {std::nullopt, "cannot lock the data folder " + folder.string() + ": " + std::strerror(errno)};
    }
    DataFolderLock lock(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return {std::nullopt, "cannot lock the data folder " + folder.string() + ": " + file.string() +
                                  " is not a regular file"};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return {std::nullopt, "the data folder " + folder.string() +
                                      " is in use by another fieldwork; one game at a time can use it"};
        }
        return {std::nullopt, "cannot lock the data folder " + folder.string() + ": " + std::strerror(errno)};
    }
    return {std::move(lock), {}};
}

DataFolderLock::~DataFolderLock() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

} // namespace fw
