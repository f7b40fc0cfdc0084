#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineValue.h"

#include <span>
#include <string>

namespace fw {

namespace platform::analytics {
class AnalyticsService;
}

// Switches analytics collection on and passes the game's events to the
// analytics SDK (reached through the engine's AnalyticsSystem). Events logged
// before InitializeFirebase_Analytics has run are dropped, not queued. The
// first handler of the process is the instance; a later one removes itself.
class FirebaseAnalyticsHandler : public platform::Behaviour {
public:
    FirebaseAnalyticsHandler() : platform::Behaviour("FirebaseAnalyticsHandler") {}

    static platform::EngineValue<FirebaseAnalyticsHandler*> Instance;

    bool isInitialized = false;

    void InitializeFirebase_Analytics();
    void LogFirebaseEvent(const std::string& eventName);
    void LogFirebaseEvent(const std::string& eventName, const std::string& parameterName,
                          const std::string& parameterValue);
    // Logs the first totalParameters name/value pairs. Lists shorter than the
    // count give only the pairs they hold, with a warning.
    void LogFirebaseEvent_Group(const std::string& eventName, int totalParameters,
                                std::span<const std::string> parameterName,
                                std::span<const std::string> parameterValue);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void PrintStatus(const std::string& _string, bool errorLog);
    platform::analytics::AnalyticsService* service();
};

} // namespace fw
