/*
 * Tells folders apart by the device and inode that stat reports, not by path, so another folder
 * put at the same path can be noticed.
 */
#include "platform/engine/FolderIdentity.h"

#include <sys/stat.h>

namespace fw::platform {

std::optional<FolderIdentity> FolderIdentity::of(const std::filesystem::path& folder) {
    struct stat info {};
    // stat follows symbolic links, so a link counts as the folder it leads to.
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return std::nullopt;
    }
    return FolderIdentity(info.st_dev, info.st_ino);
}

bool FolderIdentity::stillAt(const std::filesystem::path& folder) const {
    std::optional<FolderIdentity> now = of(folder);
    return now && now->m_device == m_device && now->m_inode == m_inode;
}

std::string FolderIdentity::takenAway(const std::filesystem::path& folder) {
    return "the data folder " + folder.string() +
           " was removed or replaced while the game ran; nothing more is saved there";
}

} // namespace fw::platform
