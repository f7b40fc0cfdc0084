#include "analytics/FirebaseRemoteConfigHandler.h"

namespace fw {

FirebaseRemoteConfigHandler* FirebaseRemoteConfigHandler::s_instance = nullptr;
std::function<void()> FirebaseRemoteConfigHandler::RemoteConfigUpdated;
std::function<void()> FirebaseRemoteConfigHandler::RemoteConfigureFailed;

} // namespace fw
