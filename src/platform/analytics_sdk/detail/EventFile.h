#pragma once

#include <cstdint>
#include "platform/engine/FolderIdentity.h"

#include <filesystem>
#include <optional>
#include <string>

namespace fw::platform {
class Log;
}

namespace fw::platform::analytics::detail {

// An append-only file of lines. Lines collect in memory and go to disk in one
// write followed by a sync when flushed, so a crash loses at most what was
// appended since the last flush. A torn last line left by an earlier crash is cut
// off when the file is opened, so new lines never join onto it. When the file
// cannot be written, one error goes to the log and further lines are dropped.
// A file with more than one link (a hard link planted under the name) is set
// aside and a new one started, so nothing is appended to another file; a data
// folder removed or replaced since the start is not made again.
class EventFile {
public:
    EventFile(std::filesystem::path path, Log* log);
    ~EventFile();
    EventFile(const EventFile&) = delete;
    EventFile& operator=(const EventFile&) = delete;

    void append(std::string_view line);
    void flush();
    bool failed() const { return m_failed; }
    const std::filesystem::path& path() const { return m_path; }

private:
    bool open();
    bool cutTornTail();
    bool setLinkedFileAside();
    void fail(const std::string& what);

    std::filesystem::path m_path;
    Log* m_log;
    std::optional<FolderIdentity> m_folder;
    std::string m_pending;
    int m_fd = -1;
    int64_t m_size = 0;
    bool m_failed = false;
};

} // namespace fw::platform::analytics::detail
