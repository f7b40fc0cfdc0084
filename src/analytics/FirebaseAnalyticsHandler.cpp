/*
 * Start-up turns collection on and sets isInitialized, and the logging methods do nothing until
 * that flag is set. The service is looked up through the engine on each use rather than stored, so
 * each caller checks the result for null. Events are stamped with the engine's current time.
 */
#include "analytics/FirebaseAnalyticsHandler.h"

#include "common/StatusMessages.h"
#include "platform/analytics_sdk/AnalyticsService.h"
#include "platform/analytics_sdk/AnalyticsSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace fw {

platform::EngineValue<FirebaseAnalyticsHandler*> FirebaseAnalyticsHandler::Instance{nullptr};

void FirebaseAnalyticsHandler::awake() {
    // The later handler asks for its own removal and returns before it can replace the instance.
    if (Instance && Instance != this) {
        engine().destroy(*this);
        return;
    }
    Instance = this;
}

void FirebaseAnalyticsHandler::onDestroy() {
    // A duplicate's destruction also comes through here, and must leave the first handler's
    // pointer in place.
    if (Instance == this) {
        Instance = nullptr;
    }
}

platform::analytics::AnalyticsService* FirebaseAnalyticsHandler::service() {
    auto* system = engine().findSystem<platform::analytics::AnalyticsSystem>();
    // Null when either the analytics system or its service is absent.
    return system ? system->service() : nullptr;
}

// Prints only while status messages are enabled; the second argument has no effect.
void FirebaseAnalyticsHandler::PrintStatus(const std::string& _string, bool) {
    if (StatusMessages::enabled()) {
        log().message(_string);
    }
}

void FirebaseAnalyticsHandler::InitializeFirebase_Analytics() {
    platform::analytics::AnalyticsService* sdk = service();
    // Returning here leaves isInitialized false, so later events are dropped at the first test of
    // each logging method. A later call can still succeed.
    if (!sdk) {
        log().warning("FirebaseAnalyticsHandler: no analytics service is running; events are dropped");
        return;
    }
    PrintStatus("Enabling data collection.", false);
    sdk->setAnalyticsCollectionEnabled(true);
    PrintStatus("Set user properties.", false);
    sdk->setUserProperty(std::string(platform::analytics::AnalyticsService::UserPropertySignUpMethod),
                         "Google");
    sdk->setSessionTimeoutDuration(std::chrono::minutes(30));
    // Set last, so no event passes the gate before collection, the user property and the 30-minute
    // session timeout are in place.
    isInitialized = true;
}

void FirebaseAnalyticsHandler::LogFirebaseEvent(const std::string& eventName) {
    if (!isInitialized) {
        return;
    }
    // The service may have gone since start-up, so it is checked again even though isInitialized
    // is true.
    if (platform::analytics::AnalyticsService* sdk = service()) {
        sdk->logEvent(eventName, time().time());
    }
}

void FirebaseAnalyticsHandler::LogFirebaseEvent(const std::string& eventName,
                                                const std::string& parameterName,
                                                const std::string& parameterValue) {
    if (!isInitialized) {
        return;
    }
    if (platform::analytics::AnalyticsService* sdk = service()) {
        sdk->logEvent(eventName, parameterName, parameterValue, time().time());
    }
}

void FirebaseAnalyticsHandler::LogFirebaseEvent_Group(const std::string& eventName, int totalParameters,
                                                      std::span<const std::string> parameterName,
                                                      std::span<const std::string> parameterValue) {
    if (!isInitialized) {
        return;
    }
    // A negative count is treated as zero before the cast, which would otherwise turn -1 into a
    // huge size.
    size_t wanted = totalParameters > 0 ? static_cast<size_t>(totalParameters) : 0;
    // The shortest of the three bounds wins, so neither span is read past its end: 3 asked for
    // with 2 names and 3 values logs 2 pairs and warns. With a count of zero the event still goes
    // out, with no parameters.
    size_t count = std::min({wanted, parameterName.size(), parameterValue.size()});
    if (count < wanted) {
        log().warning("LogFirebaseEvent_Group '" + eventName + "': " + std::to_string(wanted) +
                      " parameters asked for, " + std::to_string(count) + " given; logging those");
    }
    std::vector<platform::analytics::AnalyticsParameter> parameters;
    parameters.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        parameters.push_back({parameterName[i], parameterValue[i]});
    }
    if (platform::analytics::AnalyticsService* sdk = service()) {
        sdk->logEvent(eventName, parameters, time().time());
    }
}

} // namespace fw
