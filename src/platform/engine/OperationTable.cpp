#include "platform/engine/OperationTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>

namespace fw::platform {

namespace {
// Engines on different threads may make behaviours at once.
std::mutex& tablesMutex() {
    static std::mutex mutex;
    return mutex;
}

// The steps this thread took last, by where they start and what they add:
// almost every registration is one of them, found without the lock and
// without walking the many tables that start from the empty one.
struct Step {
    const OperationTable* from = nullptr;
    Operation::Invoker invoke = nullptr;
    const OperationTable* to = nullptr;
};
constexpr size_t kSteps = 256;
thread_local constinit std::array<Step, kSteps> t_steps{};

size_t stepSlot(const OperationTable* from, Operation::Invoker invoke) {
    const auto key = reinterpret_cast<uintptr_t>(from) ^ (reinterpret_cast<uintptr_t>(invoke) >> 4);
    return (key ^ (key >> 9)) % kSteps;
}
} // namespace

const OperationTable& OperationTable::empty() {
    static const OperationTable* table = new OperationTable; // lives as long as the tables made from it
    return *table;
}

const OperationTable& OperationTable::with(std::string_view name, size_t argIndex, Operation::Invoker invoke,
                                           const Operation::Member& member) const {
    Step& step = t_steps[stepSlot(this, invoke)];
    if (step.from == this && step.invoke == invoke && step.to->m_added->member == member &&
        step.to->m_added->argIndex == argIndex && step.to->m_added->name == name) {
        return *step.to;
    }
    const OperationTable& next = find(name, argIndex, invoke, member);
    step = {this, invoke, &next};
    return next;
}

const OperationTable& OperationTable::find(std::string_view name, size_t argIndex, Operation::Invoker invoke,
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
