#include "platform/prefs/FilePreferenceBackend.h"

#include "platform/engine/RenameNoReplace.h"
#include "platform/prefs/PreferenceTextFormat.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fw::platform {

namespace fs = std::filesystem;

namespace {

std::string quotedPath(const fs::path& path) {
    std::string text(1, '\'');
    text += path.string();
    text += '\'';
    return text;
}

std::string errnoText(int error) {
    return std::generic_category().message(error);
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes now, so that its error (a deferred write error on some file systems) is seen.
    int close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// Makes a completed rename or mkdir inside `folder` durable.
std::string syncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        return "cannot open folder " + quotedPath(folder) + ": " + errnoText(errno);
    }
    // Some file systems cannot sync a folder and say so with EINVAL; there is nothing more to do there.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) {
        return "cannot sync folder " + quotedPath(folder) + ": " + errnoText(errno);
    }
    return {};
}

fs::path parentFolder(const fs::path& path) {
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

std::string createFolders(const fs::path& folder) {
    std::vector<fs::path> missing;
    for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
        struct stat info {};
        if (::stat(at.c_str(), &info) == 0) {
            break;
        }
        if (errno != ENOENT) {
            return "cannot create folder " + quotedPath(folder) + ": " + errnoText(errno);
        }
        missing.push_back(at);
        if (at.parent_path() == at) {
            break;
        }
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0755) != 0 && errno != EEXIST) {
            return "cannot create folder " + quotedPath(*it) + ": " + errnoText(errno);
        }
        if (std::string error = syncFolder(parentFolder(*it)); !error.empty()) {
            return error;
        }
    }
    return {};
}

enum class ReadOutcome { Missing, Read, Failed };

ReadOutcome readWholeFile(const fs::path& path, std::string& text, std::string& error) {
    // O_NONBLOCK so that a FIFO in the file's place cannot hang the game; it changes nothing for files.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return ReadOutcome::Missing;
        }
        error = errnoText(errno);
        return ReadOutcome::Failed;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        error = errnoText(errno);
        return ReadOutcome::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return ReadOutcome::Failed;
    }
    const std::string tooLarge =
        "larger than " + std::to_string(FilePreferenceBackend::maxFileSize >> 20) + " MiB";
    if (static_cast<uintmax_t>(info.st_size) > FilePreferenceBackend::maxFileSize) {
        error = tooLarge;
        return ReadOutcome::Failed;
    }
    // One byte more than the size so that the read which finds the end needs no growth;
    // reading on to the end still works if the file grew since fstat, up to the cap.
    text.resize(static_cast<size_t>(info.st_size) + 1);
    size_t done = 0;
    while (true) {
        if (done == text.size()) {
            text.resize(done + 4096);
        }
        const ssize_t got = ::read(fd.get(), text.data() + done, text.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = errnoText(errno);
            return ReadOutcome::Failed;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<size_t>(got);
        if (done > FilePreferenceBackend::maxFileSize) {
            error = tooLarge;
            return ReadOutcome::Failed;
        }
    }
    text.resize(done);
    return ReadOutcome::Read;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            // A zero-byte write of a non-empty buffer means no space; say so rather than spin.
            if (put == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

} // namespace

FilePreferenceBackend::FilePreferenceBackend(fs::path file, Access access)
    : m_file(std::move(file)), m_folder(parentFolder(m_file)), m_access(access) {}

// A write killed between creating its temporary file and renaming it leaves the
// file behind under its unique name; with a new name each time they would pile
// up over many crashes. Only regular files of exactly that form are removed.
void FilePreferenceBackend::removeLeftoverTemporaries() const {
    const std::string prefix = m_file.filename().string() + ".tmp-";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix) && entry.is_regular_file(error) &&
            !entry.is_symlink(error)) {
            ::unlink(entry.path().c_str());
        }
    }
}

PreferenceLoad FilePreferenceBackend::load() {
    if (m_access == Access::ReadWrite) {
        removeLeftoverTemporaries();
        m_folderIdentity = FolderIdentity::of(m_folder);
    }
    std::string text;
    std::string readError;
    const ReadOutcome outcome = readWholeFile(m_file, text, readError);
    if (outcome == ReadOutcome::Missing) {
        return {};
    }
    std::string problem;
    if (outcome == ReadOutcome::Failed) {
        problem = "cannot be read (" + readError + ")";
    } else {
        DecodedPreferences decoded = decodePreferences(text);
        if (decoded.error.empty()) {
            return {std::move(decoded.entries), {}};
        }
        problem = "is damaged (" + decoded.error + ")";
    }

    const std::string prefix = "Preferences file " + quotedPath(m_file) + " " + problem;
    if (m_access == Access::ReadOnly) {
        return {{}, prefix + "; left as it is"};
    }
    fs::path movedTo;
    if (std::string error = setDamagedFileAside(movedTo); !error.empty()) {
        m_damagedFileInPlace = true;
        return {{},
                prefix + " and could not be moved aside (" + error +
                    "); starting from defaults, it will be moved aside before the next save"};
    }
    if (movedTo.empty()) {
        return {{}, prefix + " and has since disappeared; started from defaults"};
    }
    return {{}, prefix + "; moved it to " + quotedPath(movedTo) + " and started from defaults"};
}

PreferenceWriteResult FilePreferenceBackend::write(const PreferenceMap& entries) {
    PreferenceWriteResult result;
    if (m_access == Access::ReadOnly) {
        result.error = quotedPath(m_file) + " is open for reading only";
        return result;
    }
    if (m_damagedFileInPlace) {
        fs::path movedTo;
        if (std::string error = setDamagedFileAside(movedTo); !error.empty()) {
            result.error = "the damaged file " + quotedPath(m_file) + " is still in the way: " + error;
            return result;
        }
        m_damagedFileInPlace = false;
        if (!movedTo.empty()) {
            result.notice =
                "Moved the damaged preferences file " + quotedPath(m_file) + " to " + quotedPath(movedTo);
        }
    }
    const std::string text = encodePreferences(entries);
    // A file the next start would refuse as too large loses everything in it; keeping the last
    // readable state on disk loses only what is too much.
    if (text.size() > maxFileSize) {
        result.error = "the preferences would take " + std::to_string(text.size()) +
                       " bytes, more than the " + std::to_string(maxFileSize >> 20) + " MiB a start reads; " +
                       quotedPath(m_file) + " keeps its last state";
        return result;
    }
    result.error = replaceFile(text);
    return result;
}

std::string FilePreferenceBackend::replaceFile(const std::string& text) {
    // The folder the game loaded from, taken away, is not made again: whatever
    // is at its name now is not this game's.
    if (m_folderIdentity && !m_folderIdentity->stillAt(m_folder)) {
        return FolderIdentity::takenAway(m_folder);
    }
    // A fresh name each time, created exclusively: nothing planted under it (a
    // link, a FIFO, a file of someone else's) is ever opened, and two writers
    // never share a temporary file.
    std::string temporary = m_file.string() + ".tmp-XXXXXX";
    int opened = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (opened < 0 && errno == ENOENT) {
        if (m_folderIdentity) {
            return FolderIdentity::takenAway(m_folder); // gone between the check and now
        }
        if (std::string error = createFolders(m_folder); !error.empty()) {
            return error;
        }
        temporary = m_file.string() + ".tmp-XXXXXX";
        opened = ::mkostemp(temporary.data(), O_CLOEXEC);
    }
    FileDescriptor fd(opened);
    if (!fd.valid()) {
        return "cannot create a temporary file next to " + quotedPath(m_file) + ": " + errnoText(errno);
    }
    // mkostemp makes the file private; the preferences have always been readable like any other file.
    if (::fchmod(fd.get(), 0644) != 0 || !writeAll(fd.get(), text) || ::fsync(fd.get()) != 0 ||
        fd.close() != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        if (m_folderIdentity && !m_folderIdentity->stillAt(m_folder)) {
            return FolderIdentity::takenAway(m_folder);
        }
        return "cannot write " + quotedPath(temporary) + ": " + errnoText(error);
    }
    if (::rename(temporary.c_str(), m_file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        // The folder may have been taken away while the file was written.
        if (m_folderIdentity && !m_folderIdentity->stillAt(m_folder)) {
            return FolderIdentity::takenAway(m_folder);
        }
        return "cannot replace " + quotedPath(m_file) + ": " + errnoText(error);
    }
    // Until the folder is synced the rename itself may not survive a crash.
    return syncFolder(m_folder);
}

std::string FilePreferenceBackend::setDamagedFileAside(fs::path& movedTo) {
    for (int n = 1; n <= maxDamagedCopies; ++n) {
        const fs::path candidate = m_file.string() + ".damaged-" + std::to_string(n);
        const int error = platform::renameNoReplace(m_file, candidate);
        if (error == 0) {
            movedTo = candidate;
            // The copy is safe under either name, so a failed sync here is no reason to keep it in the way.
            syncFolder(m_folder);
            return {};
        }
        if (error == ENOENT) {
            return {}; // removed by someone else meanwhile: nothing left in the way
        }
        if (error != EEXIST) {
            return errnoText(error);
        }
    }
    return "there are already " + std::to_string(maxDamagedCopies) + " set-aside copies";
}

} // namespace fw::platform
