#include "platform/engine/detail/BlockCache.h"

#include <array>
#include <new>

namespace fw::platform::detail {

namespace {

constexpr size_t kGrain = 16;
constexpr size_t kClasses = BlockCache::kLargestKept / kGrain;

size_t classOf(size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

// Set once the thread's free blocks are gone: blocks freed later, while the
// thread ends, go to the heap.
thread_local constinit bool t_freeBlocksGone = false;

// The free blocks of one thread, each holding the next of its class.
struct FreeBlocks {
    std::array<void*, kClasses> heads{};

    FreeBlocks() = default;
    FreeBlocks(const FreeBlocks&) = delete;
    FreeBlocks& operator=(const FreeBlocks&) = delete;
    ~FreeBlocks() {
        t_freeBlocksGone = true;
        for (void*& head : heads) {
            while (head) {
                void* next = *static_cast<void**>(head);
                ::operator delete(head);
                head = next;
            }
        }
    }
};

thread_local FreeBlocks t_free;

} // namespace

void* BlockCache::take(size_t size) {
    if (kKeepsBlocks && size != 0 && size <= kLargestKept && !t_freeBlocksGone) {
        const size_t sizeClass = classOf(size);
        void*& head = t_free.heads[sizeClass];
        if (void* block = head) {
            head = *static_cast<void**>(block);
            return block;
        }
        return ::operator new((sizeClass + 1) * kGrain);
    }
    return ::operator new(size);
}

void BlockCache::give(void* block, size_t size) noexcept {
    if (kKeepsBlocks && size != 0 && size <= kLargestKept && !t_freeBlocksGone) {
        void*& head = t_free.heads[classOf(size)];
        *static_cast<void**>(block) = head;
        head = block;
        return;
    }
    ::operator delete(block);
}

} // namespace fw::platform::detail
