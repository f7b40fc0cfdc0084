/*
 * Passes log entries by their storage problem: None is dropped, RemoteConfigNotUsed passes each
 * time, and others pass when m_told first takes them in.
 */
#include "app/view/NoticeFilter.h"

namespace fw::view {

bool NoticeFilter::tells(const platform::LogEntry& entry) {
    if (entry.storage == platform::StorageProblem::None) {
        return false;
    }
    return entry.storage == platform::StorageProblem::RemoteConfigNotUsed || m_told.insert(entry.storage).second;
}

} // namespace fw::view
