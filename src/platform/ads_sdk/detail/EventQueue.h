#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace fw::platform::ads::detail {

// Deliveries waiting for the network's clock. They run in due-time order, ties in
// the order they were scheduled, so a run is reproducible.
class EventQueue {
public:
    void schedule(int64_t dueUs, std::function<void()> action);

    // Runs what is due at nowUs and was scheduled before this call. Anything the
    // actions schedule waits for a later call, so a callback never runs inside
    // the call that caused it.
    void runDue(int64_t nowUs);

    void clear() { m_pending.clear(); }
    size_t size() const { return m_pending.size(); }

private:
    std::map<std::pair<int64_t, uint64_t>, std::function<void()>> m_pending;
    uint64_t m_nextSequence = 0;
};

} // namespace fw::platform::ads::detail
