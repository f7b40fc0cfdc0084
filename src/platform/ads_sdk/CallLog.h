#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw::platform::ads {

struct CallLogEntry {
    int64_t timeUs; // the network's real clock when the call or event happened
    std::string text;

    bool operator==(const CallLogEntry&) const = default;
};

// Every call the game makes into the network and every event the network raises,
// in order, so tests can assert what happened and two runs can be compared.
class CallLog {
public:
    void add(int64_t timeUs, std::string text);

    const std::vector<CallLogEntry>& entries() const { return m_entries; }
    std::vector<std::string> texts() const;
    bool contains(std::string_view text) const;
    // Entries whose text starts with the prefix.
    size_t count(std::string_view prefix) const;
    void clear() { m_entries.clear(); }
    void setCapacity(size_t capacity) { m_capacity = capacity; }

private:
    std::vector<CallLogEntry> m_entries;
    size_t m_capacity = 100000;
};

} // namespace fw::platform::ads
