#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace fw::platform {

// Which folder stood at a path when it was taken (device and inode), to tell
// later whether it is still the one there. A writer that keeps a file in the
// data folder takes it at the start; once the folder has been removed or
// renamed (and perhaps replaced by another game's) it writes nothing there and
// makes nothing again.
class FolderIdentity {
public:
    // Nothing when no folder is at the path.
    static std::optional<FolderIdentity> of(const std::filesystem::path& folder);

    bool stillAt(const std::filesystem::path& folder) const;
    // What a writer says when the folder is no longer there.
    static std::string takenAway(const std::filesystem::path& folder);

private:
    FolderIdentity(dev_t device, ino_t inode) : m_device(device), m_inode(inode) {}

    dev_t m_device;
    ino_t m_inode;
};

} // namespace fw::platform
