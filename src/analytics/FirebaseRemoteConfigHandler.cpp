/*
 * SetDefault is the way in: its first call reads the data folder's file into m_remote, and each
 * call then stores the winning value in dict, where GetString finds it. A key that only the file
 * names therefore stays invisible to GetString until it is registered. The result of loading is
 * announced through one of the two static callbacks.
 */
#include "analytics/FirebaseRemoteConfigHandler.h"

#include "analytics/RemoteConfigFile.h"
#include "common/Trimmed.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <fstream>
#include <sstream>
#include <system_error>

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

// Once, on first use: a missing file is the usual case and says nothing.
void FirebaseRemoteConfigHandler::loadRemoteValues() {
    if (m_loaded) {
        return;
    }
    // Set before the work, so a missing or refused file is not tried again, and a callback that
    // calls SetDefault does not start a second load.
    m_loaded = true;
    auto* device = engine().findSystem<platform::Device>();
    if (!device || device->persistentDataPath.empty()) {
        return;
    }
    const std::filesystem::path path = device->persistentDataPath / RemoteConfigFile::kFileName;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return;
    }
    std::string reason;
    std::optional<std::map<std::string, std::string>> values;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Tested before the size, because file_size returns the largest possible value on failure and
    // would be reported as too large.
    if (error) {
        reason = "it cannot be read";
    } else if (size > RemoteConfigFile::kMaxBytes) {
        reason = "it is larger than " + std::to_string(RemoteConfigFile::kMaxBytes) + " bytes";
    } else {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Catches a file that did not open. An empty file passes this test and is refused by
        // parse, since it has no opening brace.
        if (!in) {
            reason = "it cannot be read";
        } else {
            values = RemoteConfigFile::parse(text.str(), reason);
        }
    }
    if (!values) {
        log().warning(path.string() + " is ignored (" + reason + "); the built-in ad units are used");
        if (const std::function<void()>& failed = RemoteConfigureFailed.get()) {
            failed();
        }
        return;
    }
    for (auto& [key, value] : *values) {
        // Trimmed like the defaults, so values compare the same whichever source they come from.
        m_remote[key] = trimmed(value);
    }
    // Set after the values are stored and before the callback, so a listener sees the finished
    // state.
    initialized = true;
    if (const std::function<void()>& updated = RemoteConfigUpdated.get()) {
        updated();
    }
}

} // namespace fw
