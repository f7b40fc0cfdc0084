#pragma once

#include "platform/engine/Operation.h"

#include <memory>
#include <string_view>
#include <vector>

namespace fw::platform {

// The operations of a class of behaviour, shared by all its instances. A
// behaviour's constructors register its operations one by one, always the
// same ones in the same order for one class, so each table keeps the tables
// one registration more lead to, made the first time: the thousands of
// behaviours of a scene then share a few tables instead of each building its
// own. A table never changes once made and lives as long as the program.
class OperationTable {
public:
    OperationTable(const OperationTable&) = delete;
    OperationTable& operator=(const OperationTable&) = delete;

    // The table of no operations, where every behaviour starts.
    static const OperationTable& empty();

    const std::vector<Operation>& entries() const { return m_entries; }
    // This table with the operation added, or put in place of the one of the same name.
    const OperationTable& with(std::string_view name, size_t argIndex, Operation::Invoker invoke,
                               const Operation::Member& member) const;

private:
    OperationTable() = default;
    // `with` by walking the tables made from this one, making it if it is not there.
    const OperationTable& find(std::string_view name, size_t argIndex, Operation::Invoker invoke,
                               const Operation::Member& member) const;

    std::vector<Operation> m_entries;
    // The tables one registration on, each with the operation it added last.
    mutable std::vector<std::unique_ptr<OperationTable>> m_next;
    const Operation* m_added = nullptr;
};

} // namespace fw::platform
