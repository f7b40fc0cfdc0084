#pragma once

#include "platform/ads_sdk/ConsentInformation.h"
#include "platform/engine/FolderIdentity.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace fw::platform {
class Log;
}

namespace fw::platform::ads::detail {

// Reads the consent file's text: the answer it holds, or nothing when the
// text is not exactly a header line and an answer line.
std::optional<ConsentChoice> parseConsentAnswer(std::string_view text);

// The file that keeps the player's consent answer between runs. It is replaced
// whole (temporary file, sync, rename), so a crash leaves the old answer or the
// new one, never half of one.
class ConsentStore {
public:
    // An empty folder keeps nothing on disk.
    ConsentStore(const std::filesystem::path& dataFolder, Log* log);

    // The stored answer, if any. A damaged file is moved aside (reported in the
    // log) and counts as no answer.
    std::optional<ConsentChoice> load();
    void save(ConsentChoice choice);

    const std::filesystem::path& path() const { return m_path; }

private:
    void setAside(const std::string& reason);

    std::filesystem::path m_path;
    Log* m_log;
    // The data folder as it was at the start; once taken away nothing is written or made there.
    std::optional<FolderIdentity> m_folder;
};

} // namespace fw::platform::ads::detail
