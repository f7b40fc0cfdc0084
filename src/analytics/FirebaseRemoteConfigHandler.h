#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineValue.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fw {

// Holder of remote configuration values. No fetch or activation exists in this
// game: the dictionary stays empty, nothing raises the notifications, and the
// ad manager treats remote configuration as unavailable.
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
    bool initialized = false;

private:
    static platform::EngineValue<FirebaseRemoteConfigHandler*> s_instance;
};

} // namespace fw
