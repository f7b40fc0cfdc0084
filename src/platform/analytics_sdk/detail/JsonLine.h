#pragma once

#include "platform/analytics_sdk/AnalyticsTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace fw::platform::analytics::detail {

// One event as one line of JSON, newline included:
// {"name":"...","params":[{"name":"...","value":"..."}],"time":1.250000}
std::string eventToJsonLine(const AnalyticsEvent& event);

// The event of one line (without its newline), or nothing when the line is not one.
std::optional<AnalyticsEvent> parseEventLine(std::string_view line);

} // namespace fw::platform::analytics::detail
