/*
 * Hands out slot and generation pairs, reusing retired slots; raising the generation on retirement
 * makes earlier copies of a handle mismatch.
 */
#include "platform/engine/detail/HandleTable.h"

namespace fw::platform::detail {

HandleId HandleTable::issue(HandleId& targetSlot) {
    // A target keeps one handle until it is retired, so repeated calls return the same pair.
    if (targetSlot.generation != 0) {
        return targetSlot;
    }
    if (m_free.empty()) {
        m_free.push_back(static_cast<uint32_t>(m_generations.size()));
        m_generations.push_back(1);
    }
    targetSlot.slot = m_free.back();
    m_free.pop_back();
    targetSlot.generation = m_generations[targetSlot.slot];
    return targetSlot;
}

void HandleTable::retire(HandleId& targetSlot) {
    if (targetSlot.generation == 0) {
        return;
    }
    uint32_t& generation = m_generations[targetSlot.slot];
    // Generation 0 stands for "no slot", so a wrapping count skips it.
    generation = generation == UINT32_MAX ? 1 : generation + 1;
    m_free.push_back(targetSlot.slot);
    // Makes a second retire do nothing, so the slot cannot enter m_free twice.
    targetSlot = {};
}

} // namespace fw::platform::detail
