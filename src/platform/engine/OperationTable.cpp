#include "platform/engine/OperationTable.h"

#include <algorithm>
#include <mutex>

namespace fw::platform {

namespace {
// Engines on different threads may make behaviours at once.
std::mutex& tablesMutex() {
    static std::mutex mutex;
    return mutex;
}
} // namespace

const OperationTable& OperationTable::empty() {
    static const OperationTable* table = new OperationTable; // lives as long as the tables made from it
    return *table;
}

const OperationTable& OperationTable::with(std::string_view name, size_t argIndex, Operation::Invoker invoke,
                                           const Operation::Member& member) const {
    std::lock_guard lock(tablesMutex());
    for (const auto& next : m_next) {
        const Operation& added = *next->m_added;
        if (added.invoke == invoke && added.member == member && added.argIndex == argIndex &&
            added.name == name) {
            return *next;
        }
    }
    auto table = std::unique_ptr<OperationTable>(new OperationTable);
    table->m_entries = m_entries;
    Operation op{std::string(name), argIndex, invoke, member};
    auto same = std::find_if(table->m_entries.begin(), table->m_entries.end(),
                             [&](const Operation& existing) { return existing.name == name; });
    if (same != table->m_entries.end()) {
        *same = std::move(op);
        table->m_added = &*same;
    } else {
        table->m_entries.push_back(std::move(op));
        table->m_added = &table->m_entries.back();
    }
    m_next.push_back(std::move(table));
    return *m_next.back();
}

} // namespace fw::platform
