/*
 * Saving replaces the whole map held in memory, or changes nothing while a failure reason is set.
 */
#include "platform/prefs/MemoryPreferenceBackend.h"

namespace fw::platform {

PreferenceWriteResult MemoryPreferenceBackend::write(const PreferenceMap& entries) {
    ++m_writeAttempts;
    if (!m_failure.empty()) {
        return {m_failure, {}};
    }
    m_stored = entries;
    return {};
}

} // namespace fw::platform
