#include "platform/engine/Log.h"

#include <algorithm>

namespace fw::platform {

void Log::write(LogLevel level, std::string text, StorageProblem storage) {
    if (m_entries.size() >= m_capacity) {
        // Drop the older half at once so a long run pays for this rarely.
        m_entries.erase(m_entries.begin(), m_entries.begin() + static_cast<std::ptrdiff_t>(m_capacity / 2));
    }
    m_entries.push_back(LogEntry{level, std::move(text), m_frame, storage});
    // Listeners may add or remove listeners; iterate over a copy of the ids.
    const LogEntry& entry = m_entries.back();
    auto listeners = m_listeners;
    for (auto& [id, listener] : listeners) {
        listener(entry);
    }
}

bool Log::contains(std::string_view text) const {
    return count(text) > 0;
}

size_t Log::count(std::string_view text) const {
    return static_cast<size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [&](const LogEntry& e) { return e.text == text; }));
}

int Log::addListener(Listener listener) {
    int id = m_nextListenerId++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::removeListener(int id) {
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

} // namespace fw::platform
