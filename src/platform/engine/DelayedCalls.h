#pragma once

#include "platform/engine/detail/EngineKey.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace fw::platform {

class Behaviour;

// Delayed calls of named operations, in scaled time. Calls fire by due time,
// then by order of scheduling; a call scheduled while calls are firing waits for
// the next pass. Cancelling a name bumps that name's generation, so every pending
// entry of it is dead at once without a search.
class DelayedCalls {
public:
    void schedule(Behaviour& owner, int operation, int64_t dueUs, int64_t periodUs);
    void cancel(const Behaviour& owner, int operation);
    void cancelOwner(const Behaviour& owner);
    bool pending(const Behaviour& owner, int operation) const;
    size_t pendingCount() const { return m_pendingTotal; }

    // The engine's frame: fire every call due at `nowUs` that was scheduled before
    // this pass began.
    void fire(int64_t nowUs, detail::EngineKey);
    // The engine, before a scene's memory goes: forget the entries of behaviours that are gone.
    void purgeDead(detail::EngineKey);

private:
    struct Key {
        const Behaviour* owner;
        int operation;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept {
            return std::hash<const void*>()(k.owner) ^
                   (static_cast<size_t>(k.operation) * 0x9E3779B97F4A7C15ull);
        }
    };
    struct KeyState {
        uint32_t generation = 0;
        int32_t pending = 0;
    };
    struct Entry {
        int64_t dueUs;
        uint64_t order;
        int64_t periodUs; // < 0: once
        Behaviour* owner;
        int operation;
        uint32_t generation;
        KeyState* state; // map nodes never move, so entries keep their key's state at hand
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.dueUs != b.dueUs ? a.dueUs > b.dueUs : a.order > b.order;
        }
    };

    bool live(const Entry& e) const;

    std::vector<Entry> m_heap;
    std::vector<Entry> m_batch;
    std::unordered_map<Key, KeyState, KeyHash> m_keys;
    uint64_t m_nextOrder = 0;
    size_t m_pendingTotal = 0;
    size_t m_deadInHeap = 0;
};

} // namespace fw::platform
