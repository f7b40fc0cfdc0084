#pragma once

#include "platform/engine/FolderIdentity.h"
#include "platform/prefs/PreferenceBackend.h"

#include <cstddef>
#include <filesystem>
#include <optional>

namespace fw::platform {

// Keeps the entries in one text file (see PreferenceTextFormat.h). A write
// goes to a temporary file of a new name ("<file>.tmp-XXXXXX", created
// exclusively) in the same folder, is fsync'ed, renamed over the file and the
// folder is fsync'ed, so after a crash at any moment the file holds either the
// old or the new state. The folder and its parents are created on the first
// write when they were missing at load; a folder that was there at load and
// has since gone or been replaced refuses every write. A state larger than a load accepts is refused, not written. Loading
// removes temporary files that a killed write left behind; the program holds
// the folder's lock (one game per folder), so none of them is still in use.
//
// A file that cannot be read or fails its checks is renamed aside to
// "<file>.damaged-N", N the lowest number not yet taken, and loading starts
// from defaults. If it cannot be moved then, it is moved before the next
// write, which fails rather than replace it.
class FilePreferenceBackend : public PreferenceBackend {
public:
    // Far above anything the game stores; a bigger file is treated as damaged
    // rather than read into memory.
    static constexpr size_t maxFileSize = size_t{64} << 20;
    // Set-aside copies are numbered 1 to this; with all taken, a damaged file stays where it is.
    static constexpr int maxDamagedCopies = 1000;

    // ReadOnly looks without changing anything: a damaged file is reported and
    // left where it is, and every write is refused.
    enum class Access { ReadWrite, ReadOnly };

    explicit FilePreferenceBackend(std::filesystem::path file, Access access = Access::ReadWrite);

    PreferenceLoad load() override;
    PreferenceWriteResult write(const PreferenceMap& entries) override;
    std::string location() const override { return m_file.string(); }

    const std::filesystem::path& file() const { return m_file; }

private:
    std::string setDamagedFileAside(std::filesystem::path& movedTo);
    std::string replaceFile(const std::string& text);
    void removeLeftoverTemporaries() const;

    std::filesystem::path m_file;
    std::filesystem::path m_folder;
    Access m_access;
    bool m_damagedFileInPlace = false;
    std::optional<FolderIdentity> m_folderIdentity;
};

} // namespace fw::platform
