#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw::platform {

enum class LogLevel { Message, Warning, Error };

// A failure to keep the player's data, by kind. Such entries must reach the
// person, not only the log: the program shows or prints each kind once.
enum class StorageProblem {
    None,
    PreferencesNotSaved,
    PreferencesSetAside, // a damaged file moved aside (or left in the way)
    ConsentNotStored,
    ConsentSetAside,
    AnalyticsNotStored,
    DataFolderUnusable,
};

struct LogEntry {
    LogLevel level;
    std::string text;
    int64_t frame; // engine frame number when written, 0 before the first frame
    StorageProblem storage = StorageProblem::None;
};

// The debug log. Every entry is kept (up to a cap, oldest dropped first) so tests
// can assert on it, and handed to listeners as it is written so front ends and
// the autopilot can print it.
class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    void message(std::string text) { write(LogLevel::Message, std::move(text)); }
    void warning(std::string text) { write(LogLevel::Warning, std::move(text)); }
    void error(std::string text) { write(LogLevel::Error, std::move(text)); }
    void write(LogLevel level, std::string text, StorageProblem storage = StorageProblem::None);
    void storageProblem(LogLevel level, StorageProblem storage, std::string text) {
        write(level, std::move(text), storage);
    }

    const std::vector<LogEntry>& entries() const { return m_entries; }
    bool contains(std::string_view text) const;
    size_t count(std::string_view text) const;
    void clear() { m_entries.clear(); }

    int addListener(Listener listener);
    void removeListener(int id);

    void setFrame(int64_t frame) { m_frame = frame; }
    void setCapacity(size_t capacity) { m_capacity = capacity; }

private:
    std::vector<LogEntry> m_entries;
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextListenerId = 1;
    int64_t m_frame = 0;
    size_t m_capacity = 100000;
};

} // namespace fw::platform
