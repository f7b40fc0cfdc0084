#include "platform/engine/DelayedCalls.h"

#include "platform/engine/Behaviour.h"

#include <algorithm>

namespace fw::platform {

void DelayedCalls::schedule(Behaviour& owner, int operation, int64_t dueUs, int64_t periodUs) {
    KeyState& state = m_keys[Key{&owner, operation}];
    ++state.pending;
    ++owner.m_invokeCount;
    ++m_pendingTotal;
    m_heap.push_back(Entry{dueUs, m_nextOrder++, periodUs, &owner, operation, state.generation, &state});
    std::push_heap(m_heap.begin(), m_heap.end(), Later{});
}

void DelayedCalls::cancel(const Behaviour& owner, int operation) {
    auto it = m_keys.find(Key{&owner, operation});
    if (it == m_keys.end() || it->second.pending == 0) {
        return;
    }
    // The entries stay in the heap as dead weight until they come due.
    const_cast<Behaviour&>(owner).m_invokeCount -= it->second.pending;
    m_pendingTotal -= static_cast<size_t>(it->second.pending);
    m_deadInHeap += static_cast<size_t>(it->second.pending);
    it->second.pending = 0;
    ++it->second.generation;
    // Cancelled entries wait in the heap until due; sweep them once they are the majority.
    if (m_deadInHeap > 64 && m_deadInHeap * 2 > m_heap.size()) {
        std::erase_if(m_heap, [this](const Entry& e) { return !live(e); });
        std::make_heap(m_heap.begin(), m_heap.end(), Later{});
        m_deadInHeap = 0;
    }
}

void DelayedCalls::cancelOwner(const Behaviour& owner) {
    if (owner.m_invokeCount == 0) {
        return;
    }
    for (int op = 0; op < static_cast<int>(owner.operations().size()); ++op) {
        cancel(owner, op);
    }
}

bool DelayedCalls::pending(const Behaviour& owner, int operation) const {
    auto it = m_keys.find(Key{&owner, operation});
    return it != m_keys.end() && it->second.pending > 0;
}

bool DelayedCalls::live(const Entry& e) const {
    return e.state->generation == e.generation;
}

void DelayedCalls::fire(int64_t nowUs, detail::EngineKey) {
    if (m_heap.empty() || m_heap.front().dueUs > nowUs) {
        return;
    }
    m_batch.clear();
    while (!m_heap.empty() && m_heap.front().dueUs <= nowUs) {
        std::pop_heap(m_heap.begin(), m_heap.end(), Later{});
        m_batch.push_back(m_heap.back());
        m_heap.pop_back();
    }
    // The batch is in firing order already (heap pops come out sorted). Entries
    // scheduled by these calls go to the heap and fire in a later pass.
    std::vector<Entry> batch;
    batch.swap(m_batch);
    for (const Entry& e : batch) {
        if (!live(e)) {
            if (m_deadInHeap > 0) {
                --m_deadInHeap;
            }
            continue; // cancelled after scheduling
        }
        KeyState& state = *e.state;
        Behaviour& owner = *e.owner;
        if (e.periodUs >= 0) {
            // Reschedule before running, so the call can cancel its own repetition.
            int64_t step = std::max<int64_t>(e.periodUs, 1);
            m_heap.push_back(Entry{e.dueUs + step, m_nextOrder++, e.periodUs, e.owner, e.operation,
                                   e.generation, e.state});
            std::push_heap(m_heap.begin(), m_heap.end(), Later{});
        } else {
            --state.pending;
            --owner.m_invokeCount;
            --m_pendingTotal;
        }
        owner.runOperation(e.operation, {});
    }
    batch.clear();
    m_batch.swap(batch);
}

void DelayedCalls::purgeDead(detail::EngineKey) {
    std::erase_if(m_heap, [](const Entry& e) { return !e.owner->isAlive(); });
    std::make_heap(m_heap.begin(), m_heap.end(), Later{});
    for (auto it = m_keys.begin(); it != m_keys.end();) {
        if (!it->first.owner->isAlive()) {
            m_pendingTotal -= static_cast<size_t>(it->second.pending);
            it = m_keys.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace fw::platform
