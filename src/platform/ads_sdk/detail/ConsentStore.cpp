/*
 * Keeps one consent answer in a small two-line text file, so that a later run can read it back.
 * Loading checks existence, then size, then the exact text; a file that fails the size, open or
 * text check is renamed out of the way and treated as no answer. Saving builds the same two lines
 * and swaps them in through a temporary file. Neither path returns an error to the caller:
 * problems go to the log, if one was given. An empty path turns both into no-ops.
 */
#include "platform/ads_sdk/detail/ConsentStore.h"

#include "platform/engine/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fw::platform::ads::detail {

namespace {

constexpr std::string_view kFileName = "consent.txt";
// Written by save and compared whole when parsing, so changing this text makes files already on
// disk count as damaged.
constexpr std::string_view kHeader = "consent-answer 1";

// These words go into the file, so they must stay in step with the ones parseChoice accepts.
std::string_view choiceName(ConsentChoice choice) {
    return choice == ConsentChoice::Consent ? "consent" : "do-not-consent";
}

std::optional<ConsentChoice> parseChoice(std::string_view text) {
    if (text == "consent") {
        return ConsentChoice::Consent;
    }
    if (text == "do-not-consent") {
        return ConsentChoice::DoNotConsent;
    }
    return std::nullopt;
}

// Writes the whole file next to its final place, syncs it, then renames it over
// the old one. Returns an empty string on success, else what went wrong.
std::string replaceFile(const std::filesystem::path& path, const std::string& contents,
                        const std::optional<FolderIdentity>& folder) {
    if (folder && !folder->stillAt(path.parent_path())) {
        return FolderIdentity::takenAway(path.parent_path());
    }
    std::error_code ec;
    // Folders are made only when no identity was recorded; a recorded folder that has gone must
    // not be created again.
    if (!folder) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    if (ec) {
        return "cannot create " + path.parent_path().string() + ": " + ec.message();
    }
    // A new name, created exclusively, so that nothing planted in the folder (a
    // link, a FIFO) is opened in its place.
    std::string temporary = path.string() + ".tmp-XXXXXX";
    // Fills in the X characters in place, so from here on the string names the file that was
    // actually created.
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return "cannot create a temporary file next to " + path.string() + ": " + std::strerror(errno);
    }
    std::string failure;
    // The temporary file starts out readable by its owner only, and the rename carries its mode
    // over to the final file.
    if (::fchmod(fd, 0644) != 0) {
        failure = "cannot write " + temporary + ": " + std::strerror(errno);
    }
    size_t written = 0;
    // A write may take only part of the data, so the loop resumes at the first unwritten byte; an
    // interrupted call is simply retried.
    while (written < contents.size() && failure.empty()) {
        ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            failure = "cannot write " + temporary + ": " + std::strerror(errno);
            break;
        }
        written += static_cast<size_t>(n);
    }
    // Syncing comes before the rename so that the final name is not given to data still waiting to
    // reach the disk.
    if (failure.empty() && ::fsync(fd) != 0) {
        failure = "cannot sync " + temporary + ": " + std::strerror(errno);
    }
    ::close(fd);
    if (failure.empty()) {
        std::filesystem::rename(temporary, path, ec);
        if (ec) {
            failure = "cannot rename " + temporary + ": " + ec.message();
        }
    }
    if (!failure.empty()) {
        std::filesystem::remove(temporary, ec);
    }
    return failure;
}

} // namespace

// For "consent-answer 1\nanswer consent\n" the third read finds nothing, and dropping the 7
// characters of "answer " leaves "consent". One more line, even a blank one, rejects the text.
std::optional<ConsentChoice> parseConsentAnswer(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string header;
    std::string answer;
    std::string rest;
    std::getline(lines, header);
    std::getline(lines, answer);
    const bool extra = static_cast<bool>(std::getline(lines, rest));
    if (header != kHeader || !answer.starts_with("answer ") || extra) {
        return std::nullopt;
    }
    return parseChoice(std::string_view(answer).substr(7));
}

ConsentStore::ConsentStore(const std::filesystem::path& dataFolder, Log* log)
    : m_path(dataFolder.empty() ? std::filesystem::path() : dataFolder / kFileName), m_log(log),
      m_folder(dataFolder.empty() ? std::nullopt : FolderIdentity::of(dataFolder)) {}

std::optional<ConsentChoice> ConsentStore::load() {
    std::error_code ec;
    // A missing file is the normal first start, so it is not logged.
    if (m_path.empty() || !std::filesystem::exists(m_path, ec)) {
        return std::nullopt;
    }
    // A real answer is a few dozen bytes; anything large is not one.
    constexpr std::uintmax_t kLargestAnswer = 4096;
    std::uintmax_t size = std::filesystem::file_size(m_path, ec);
    // Checked before reading, which bounds the memory used: 4096 bytes are still read, 4097 are
    // not.
    if (ec || size > kLargestAnswer) {
        setAside(ec ? "it cannot be read" : "it is far too large");
        return std::nullopt;
    }
    std::ifstream in(m_path, std::ios::binary);
    if (!in) {
        setAside("it cannot be read");
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    std::optional<ConsentChoice> choice = parseConsentAnswer(contents.str());
    if (!choice) {
        setAside("its contents are not a consent answer");
    }
    return choice;
}

void ConsentStore::save(ConsentChoice choice) {
    if (m_path.empty()) {
        return;
    }
    std::string contents = std::string(kHeader) + "\nanswer " + std::string(choiceName(choice)) + "\n";
    std::string failure = replaceFile(m_path, contents, m_folder);
    if (!failure.empty() && m_log) {
        m_log->storageProblem(LogLevel::Error, StorageProblem::ConsentNotStored,
                              "Consent answer not stored (" + failure +
                                  "); the consent form will be shown again next time.");
    }
}

void ConsentStore::setAside(const std::string& reason) {
    std::filesystem::path aside = m_path;
    // Appends to the file name, giving consent.txt.damaged; the rename replaces an earlier file of
    // that name, so only the latest is kept.
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::rename(m_path, aside, ec);
    if (!m_log) {
        return;
    }
    if (ec) {
        m_log->storageProblem(LogLevel::Error, StorageProblem::ConsentSetAside,
                              "Consent answer file " + m_path.string() + " is damaged (" + reason +
                                  ") and could not be moved aside: " + ec.message() +
                                  "; the consent form will be shown again.");
    } else {
        m_log->storageProblem(LogLevel::Warning, StorageProblem::ConsentSetAside,
                              "Consent answer file " + m_path.string() + " is damaged (" + reason +
                                  "); kept as " + aside.string() + ", the consent form will be shown again.");
    }
}

} // namespace fw::platform::ads::detail
