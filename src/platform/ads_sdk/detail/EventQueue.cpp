#include "platform/ads_sdk/detail/EventQueue.h"

namespace fw::platform::ads::detail {

void EventQueue::schedule(int64_t dueUs, std::function<void()> action) {
    m_pending.emplace(std::make_pair(dueUs, m_nextSequence++), std::move(action));
}

void EventQueue::runDue(int64_t nowUs) {
    // New entries are due no earlier than now and carry a later sequence, so they
    // always sort after the entries that were waiting: stopping at the first one
    // leaves nothing old behind.
    const uint64_t endSequence = m_nextSequence;
    while (!m_pending.empty()) {
        auto first = m_pending.begin();
        if (first->first.first > nowUs || first->first.second >= endSequence) {
            break;
        }
        std::function<void()> action = std::move(first->second);
        m_pending.erase(first);
        action();
    }
}

} // namespace fw::platform::ads::detail
