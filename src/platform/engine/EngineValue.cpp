#include "platform/engine/EngineValue.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fw::platform::detail {

namespace {
// Engines alive on this thread, the current one last.
thread_local std::vector<EngineValueStore*> t_stores;
} // namespace

EngineValueStore* EngineValueStore::current() {
    return t_stores.empty() ? nullptr : t_stores.back();
}

int EngineValueStore::nextIndex() {
    static int count = 0;
    return count++;
}

void EngineValueStore::noEngine() {
    std::fputs("fieldwork: a process-wide value was changed while no engine exists\n", stderr);
    std::abort();
}

void EngineValueStore::push(EngineValueStore& store) {
    t_stores.push_back(&store);
}

// Engines need not go in the order they came: the last entry of this store goes.
void EngineValueStore::pop(EngineValueStore& store) {
    auto found = std::find(t_stores.rbegin(), t_stores.rend(), &store);
    if (found != t_stores.rend()) {
        t_stores.erase(std::next(found).base());
    }
}

} // namespace fw::platform::detail
