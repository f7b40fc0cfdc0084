/*
 * Reads the file line by line in binary mode, collects the lines that parse as events and records
 * the others as damage, so one bad line does not end the read.
 */
#include "platform/analytics_sdk/AnalyticsEventReader.h"

#include "platform/analytics_sdk/detail/JsonLine.h"

#include <fstream>
#include <string>

namespace fw::platform::analytics {

AnalyticsEventsRead readAnalyticsEvents(const std::filesystem::path& path) {
    AnalyticsEventsRead result;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return result;
    }
    result.opened = true;
    std::string line;
    while (std::getline(in, line)) {
        // getline stops at end of file without a newline only on the last line.
        bool complete = !in.eof();
        std::optional<AnalyticsEvent> event = detail::parseEventLine(line);
        if (event && complete) {
            result.events.push_back(std::move(*event));
        } else if (!complete) {
            // A last line without its newline is dropped even when it parses, since its write may
            // not have finished.
            result.partialLastLine = true;
        } else {
            ++result.damagedLines;
        }
    }
    return result;
}

} // namespace fw::platform::analytics
