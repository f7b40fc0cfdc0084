#include "platform/engine/detail/BlockCache.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define FW_BLOCK_CACHE_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FW_BLOCK_CACHE_OFF 1
#endif
#endif

namespace fw::platform::detail {

namespace {

constexpr size_t kGrain = 16;
constexpr size_t kClasses = 64; // blocks of up to 1 KiB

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
#ifndef FW_BLOCK_CACHE_OFF
    if (size != 0 && size <= kGrain * kClasses && !t_freeBlocksGone) {
        const size_t sizeClass = classOf(size);
        void*& head = t_free.heads[sizeClass];
        if (void* block = head) {
            head = *static_cast<void**>(block);
            return block;
        }
        return ::operator new((sizeClass + 1) * kGrain);
    }
#endif
    return ::operator new(size);
}

void BlockCache::give(void* block, size_t size) noexcept {
#ifndef FW_BLOCK_CACHE_OFF
    if (size != 0 && size <= kGrain * kClasses && !t_freeBlocksGone) {
        void*& head = t_free.heads[classOf(size)];
        *static_cast<void**>(block) = head;
        head = block;
        return;
    }
#endif
    ::operator delete(block);
}

} // namespace fw::platform::detail
