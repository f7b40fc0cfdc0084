#pragma once

#include <cstddef>

namespace fw::platform::detail {

// Memory for scene objects and components. A scene is built and freed whole,
// thousands of small objects of a few sizes at a time, and the next scene is
// built of the same sizes again; a freed block is kept for the next one of its
// size class (on the thread that freed it) instead of going back to the heap,
// which keeps only a handful per size. Blocks above the largest class come
// from the heap as usual. Under the address sanitizer every block goes to the
// heap, so a use after free is still caught.
class BlockCache {
public:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kKeepsBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool kKeepsBlocks = false;
#else
    static constexpr bool kKeepsBlocks = true;
#endif
#else
    static constexpr bool kKeepsBlocks = true;
#endif
    // The largest block kept; larger ones always come from the heap.
    static constexpr size_t kLargestKept = 1024;

    static void* take(size_t size);
    static void give(void* block, size_t size) noexcept;
};

} // namespace fw::platform::detail
