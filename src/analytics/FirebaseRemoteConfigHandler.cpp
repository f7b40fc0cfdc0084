#include "analytics/FirebaseRemoteConfigHandler.h"

#include "analytics/RemoteConfigFile.h"
#include "common/PrintableText.h"
#include "common/Trimmed.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

platform::EngineValue<FirebaseRemoteConfigHandler*> FirebaseRemoteConfigHandler::s_instance{nullptr};
platform::EngineValue<std::function<void()>> FirebaseRemoteConfigHandler::RemoteConfigUpdated;
platform::EngineValue<std::function<void()>> FirebaseRemoteConfigHandler::RemoteConfigureFailed;

std::string FirebaseRemoteConfigHandler::SetDefault(const std::string& key, const std::string& value) {
    loadRemoteValues();
    auto remote = m_remote.find(key);
    std::string inForce = remote != m_remote.end() ? remote->second : trimmed(value);
    dict[key] = inForce;
    return inForce;
}

std::string FirebaseRemoteConfigHandler::GetString(const std::string& key) const {
    auto found = dict.find(key);
    // The pointer form of any_cast gives null instead of throwing when the entry holds another
    // type, so that case also returns an empty string.
    const std::string* text = found != dict.end() ? std::any_cast<std::string>(&found->second) : nullptr;
    return text ? *text : std::string();
}

namespace {

// The file's bytes, read as the other files of the data folder are: no link
// followed, nothing waited on (a FIFO or a device in its place), a regular file
// only, no more than the cap. Empty when the file is missing; `problem` says
// why it could not be read.
std::optional<std::string> readRemoteFile(const std::filesystem::path& path, std::string& problem) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT) {
            problem = errno == ELOOP ? "it is a link" : std::string("it cannot be read: ") + std::strerror(errno);
        }
        return std::nullopt;
    }
    std::string text;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        problem = std::string("it cannot be read: ") + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > RemoteConfigFile::kMaxBytes) {
        problem = "it is larger than " + std::to_string(RemoteConfigFile::kMaxBytes) + " bytes";
    }
    // One byte over the cap is enough to see that a file grew past it.
    char buffer[4096];
    while (problem.empty()) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            problem = std::string("it cannot be read: ") + std::strerror(errno);
        } else if (got == 0) {
            break;
        } else if (text.append(buffer, static_cast<size_t>(got)).size() > RemoteConfigFile::kMaxBytes) {
            problem = "it is larger than " + std::to_string(RemoteConfigFile::kMaxBytes) + " bytes";
        }
    }
    ::close(fd);
    if (!problem.empty()) {
        return std::nullopt;
    }
    return text;
}

} // namespace

// Once, on first use: a missing file is the usual case and says nothing. Each
// problem with the file reaches the person, who put it there.
void FirebaseRemoteConfigHandler::loadRemoteValues() {
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    auto* device = engine().findSystem<platform::Device>();
    if (!device || device->persistentDataPath.empty()) {
        return;
    }
    const std::filesystem::path path = device->persistentDataPath / RemoteConfigFile::kFileName;
    std::string reason;
    std::optional<RemoteConfigFile::Contents> contents;
    if (std::optional<std::string> text = readRemoteFile(path, reason)) {
        contents = RemoteConfigFile::parse(*text, reason);
    } else if (reason.empty()) {
        return;
    }
    auto warn = [this](const std::string& text) {
        log().storageProblem(platform::LogLevel::Warning, platform::StorageProblem::RemoteConfigNotUsed, text);
    };
    if (!contents) {
        warn(path.string() + " is ignored (" + reason + "); the built-in ad units are used");
        if (const std::function<void()>& failed = RemoteConfigureFailed.get()) {
            failed();
        }
        return;
    }
    for (const std::string& key : contents->wrongTypeKeys) {
        warn(path.string() + ": the value of \"" + printableText(key) +
             "\" is not a string; that key keeps its built-in value");
    }
    for (auto& [key, value] : contents->values) {
        m_remote[key] = trimmed(value);
    }
    initialized = true;
    if (const std::function<void()>& updated = RemoteConfigUpdated.get()) {
        updated();
    }
}

} // namespace fw
