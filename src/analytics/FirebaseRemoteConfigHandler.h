#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineValue.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fw {

// Holder of remote configuration values. The ad manager registers its ad-unit
// ids here as defaults under their remote keys; in place of a fetch, a
// remote-config.json in the data folder (one object of string values) replaces
// the defaults of the keys it names. It is taken key by key: a value that is
// not a string is reported by its key, which keeps its default; a file that
// cannot be read as one object is reported once and every default stays.
class FirebaseRemoteConfigHandler : public platform::Behaviour {
public:
    // One remote value with its default.
    struct remoteData {
        enum class Type { String = 0, Number = 1, Bool = 2 };

        std::string key;
        std::string value;
        std::string defaultvalue;
        Type valueType = Type::String;
    };

    FirebaseRemoteConfigHandler() : platform::Behaviour("FirebaseRemoteConfigHandler") {}

    // Nothing assigns the instance in this game, so it stays empty.
    static FirebaseRemoteConfigHandler* Instance() { return s_instance; }

    // The remote values the game knows, as the designer lists them.
    std::vector<remoteData> RemoteData;
    std::map<std::string, std::any> dict;
    static platform::EngineValue<std::function<void()>> RemoteConfigUpdated;
    static platform::EngineValue<std::function<void()>> RemoteConfigureFailed;
    // True once the data folder's remote values are in place.
    bool initialized = false;

    // Registers `value`, trimmed, as the default of `key`; returns the value in
    // force, the remote one when the file names the key.
    std::string SetDefault(const std::string& key, const std::string& value);
    // The value in force for `key`; empty when none is registered.
    std::string GetString(const std::string& key) const;

private:
    void loadRemoteValues();

    static platform::EngineValue<FirebaseRemoteConfigHandler*> s_instance;
    bool m_loaded = false;
    std::map<std::string, std::string> m_remote;
};

} // namespace fw
