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
    static void* take(size_t size);
    static void give(void* block, size_t size) noexcept;
};

} // namespace fw::platform::detail
