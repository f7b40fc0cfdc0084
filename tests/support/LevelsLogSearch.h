#pragma once

#include "platform/engine/Log.h"

#include <algorithm>
#include <string_view>

namespace fw::test {

// Entries of the given level (any level when omitted) whose text contains `part`.
inline size_t logCountContaining(const platform::Log& log, std::string_view part,
                                 const platform::LogLevel* level = nullptr) {
    return static_cast<size_t>(
        std::count_if(log.entries().begin(), log.entries().end(), [&](const platform::LogEntry& e) {
            return (!level || e.level == *level) && e.text.find(part) != std::string::npos;
        }));
}

inline size_t warningsContaining(const platform::Log& log, std::string_view part) {
    const platform::LogLevel warning = platform::LogLevel::Warning;
    return logCountContaining(log, part, &warning);
}

} // namespace fw::test
