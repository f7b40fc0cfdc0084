#pragma once

#include <cstdint>
#include <vector>

namespace fw::platform::detail {

// Where a handle's target is recorded: a slot of its engine's table and the
// generation the slot had when the target took it. Generation 0 means no slot.
struct HandleId {
    uint32_t slot = 0;
    uint32_t generation = 0;
};

// The engine's record of which handle targets still live. A target takes a slot
// the first time a handle to it is made and gives it back when it dies; giving
// it back advances the slot's generation, so every handle made before no longer
// matches, even when the slot or the target's memory serves another target later.
class HandleTable {
public:
    // The target's slot, taken now if it has none yet.
    HandleId issue(HandleId& targetSlot);
    // The target died: its handles go stale and its slot is free for another.
    void retire(HandleId& targetSlot);
    bool current(HandleId id) const {
        return id.generation != 0 && id.slot < m_generations.size() &&
               m_generations[id.slot] == id.generation;
    }

private:
    std::vector<uint32_t> m_generations;
    std::vector<uint32_t> m_free;
};

} // namespace fw::platform::detail
