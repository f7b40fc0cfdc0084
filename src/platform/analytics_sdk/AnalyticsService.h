#pragma once

#include "platform/analytics_sdk/AnalyticsTypes.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace fw::platform {
class Log;
}

namespace fw::platform::analytics {

namespace detail {
class EventFile;
}

// The simulated analytics SDK. With collection on, every event becomes one JSON
// line in analytics.jsonl in the data folder; the lines logged during a frame
// reach the disk (written and synced) at the next update(). Everything happens
// on the main thread; update() is called once a frame with the real clock.
class AnalyticsService {
public:
    using DependencyCallback = std::function<void(DependencyStatus)>;

    // The property name the SDK predefines for how the user signed up.
    static constexpr std::string_view UserPropertySignUpMethod = "sign_up_method";
    static constexpr std::string_view EventsFileName = "analytics.jsonl";

    // An empty data folder keeps no events file.
    AnalyticsService(const std::filesystem::path& dataFolder, Log* log);
    ~AnalyticsService();
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // Stores the previous frame's events, then answers pending dependency checks.
    void update(int64_t realNowUs);
    // Stores the events logged so far now.
    void flush();

    // Answers from a later update with the status the simulation is set to.
    void checkAndFixDependencies(DependencyCallback onChecked);
    void setAnalyticsCollectionEnabled(bool enabled) { m_collectionEnabled = enabled; }
    bool analyticsCollectionEnabled() const { return m_collectionEnabled; }
    void setUserProperty(const std::string& name, std::string value);
    std::optional<std::string> userProperty(const std::string& name) const;
    void setSessionTimeoutDuration(std::chrono::seconds timeout) { m_sessionTimeout = timeout; }
    std::chrono::seconds sessionTimeoutDuration() const { return m_sessionTimeout; }

    // The event is stamped with the given game time in seconds, or with the
    // update clock when none (or no finite one) is given.
    void logEvent(std::string_view name, std::optional<double> gameTimeSeconds = std::nullopt);
    void logEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue,
                  std::optional<double> gameTimeSeconds = std::nullopt);
    void logEvent(std::string_view name, std::span<const AnalyticsParameter> parameters,
                  std::optional<double> gameTimeSeconds = std::nullopt);

    void setDependencyStatus(DependencyStatus status) { m_dependencyStatus = status; }
    // Where the events go; empty without a data folder.
    std::filesystem::path eventsFile() const;

private:
    void warnAboutName(std::string_view name);

    Log* m_log;
    std::unique_ptr<detail::EventFile> m_file;
    int64_t m_nowUs = 0;
    DependencyStatus m_dependencyStatus = DependencyStatus::Available;
    std::vector<DependencyCallback> m_pendingChecks;
    bool m_collectionEnabled = false;
    std::map<std::string, std::string> m_userProperties;
    std::chrono::seconds m_sessionTimeout = std::chrono::minutes(30);
    std::unordered_set<std::string> m_warnedNames;
};

} // namespace fw::platform::analytics
