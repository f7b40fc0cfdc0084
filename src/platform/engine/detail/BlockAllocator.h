#pragma once

#include "platform/engine/detail/BlockCache.h"

#include <cstddef>
#include <vector>

namespace fw::platform::detail {

// An allocator drawing on the block cache, for the small lists every scene
// object holds (its children, its components) and that go with it.
template <class T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}

    T* allocate(size_t n) { return static_cast<T*>(BlockCache::take(n * sizeof(T))); }
    void deallocate(T* block, size_t n) noexcept { BlockCache::give(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

// A vector in the block cache's memory.
template <class T>
using BlockVector = std::vector<T, BlockAllocator<T>>;

} // namespace fw::platform::detail
