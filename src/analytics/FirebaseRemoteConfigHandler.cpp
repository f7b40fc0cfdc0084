#include "analytics/FirebaseRemoteConfigHandler.h"

namespace fw {

platform::EngineValue<FirebaseRemoteConfigHandler*> FirebaseRemoteConfigHandler::s_instance{nullptr};
platform::EngineValue<std::function<void()>> FirebaseRemoteConfigHandler::RemoteConfigUpdated;
platform::EngineValue<std::function<void()>> FirebaseRemoteConfigHandler::RemoteConfigureFailed;

} // namespace fw
