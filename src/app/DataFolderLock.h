#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace fw {

struct DataFolderLockResult;

// One game per data folder: an exclusive lock on a file in the folder, held
// for the life of this object. The lock belongs to the open file, so it goes
// with the process however that ends; nothing stale is left for the next start.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "fieldwork.lock";

    // Creates the folder if need be. A folder that cannot be made or entered
    // gives no lock and no error: the game then finds it unusable and plays in
    // memory, so there is nothing to share. A lock file that is there but
    // cannot be opened (another user's) is an error: the folder may be in use.
    static DataFolderLockResult acquire(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    DataFolderLock& operator=(DataFolderLock&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : m_fd(fd) {}

    int m_fd;
};

struct DataFolderLockResult {
    std::optional<DataFolderLock> lock;
    // Set when the folder must not be used: another game holds it, or its lock cannot be taken.
    std::string error;
};

} // namespace fw
