#pragma once

#include "platform/analytics_sdk/AnalyticsTypes.h"

#include <cstddef>
#include <filesystem>
#include <vector>

namespace fw::platform::analytics {

struct AnalyticsEventsRead {
    std::vector<AnalyticsEvent> events;
    bool opened = false;          // false when the file is missing or unreadable
    bool partialLastLine = false; // an interrupted write left a torn last line, skipped
    size_t damagedLines = 0;      // whole lines that are not events, skipped
};

// Reads the events of an analytics events file, in the order they were logged.
AnalyticsEventsRead readAnalyticsEvents(const std::filesystem::path& path);

} // namespace fw::platform::analytics
