#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw::platform::analytics {

// What the dependency check reports about the device.
enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };

std::string_view dependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::string value;

    bool operator==(const AnalyticsParameter&) const = default;
};

// One logged event as it is kept in the events file.
struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    double timeSeconds = 0;

    bool operator==(const AnalyticsEvent&) const = default;
};

} // namespace fw::platform::analytics
