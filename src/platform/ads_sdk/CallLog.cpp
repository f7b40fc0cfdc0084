/*
 * Keeps a bounded list of timed lines and answers queries by scanning it from the oldest entry.
 */
#include "platform/ads_sdk/CallLog.h"

#include <algorithm>

namespace fw::platform::ads {

void CallLog::add(int64_t timeUs, std::string text) {
    // With the default capacity, the add that finds 100000 entries erases 50001, leaving 49999
    // before the new one goes in. The + 1 matters for a capacity of 1, where half rounds down to
    // 0. A capacity of 0 means no limit.
    if (m_capacity > 0 && m_entries.size() >= m_capacity) {
        // Drop the older half at once so a long run pays for this rarely.
        m_entries.erase(m_entries.begin(),
                        m_entries.begin() + static_cast<std::ptrdiff_t>(m_capacity / 2 + 1));
    }
    m_entries.push_back(CallLogEntry{timeUs, std::move(text)});
}

std::vector<std::string> CallLog::texts() const {
    std::vector<std::string> texts;
    texts.reserve(m_entries.size());
    for (const CallLogEntry& entry : m_entries) {
        texts.push_back(entry.text);
    }
    return texts;
}

bool CallLog::contains(std::string_view text) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const CallLogEntry& e) { return e.text == text; });
}

size_t CallLog::count(std::string_view prefix) const {
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(), [&](const CallLogEntry& e) {
        return e.text.starts_with(prefix);
    }));
}

} // namespace fw::platform::ads
