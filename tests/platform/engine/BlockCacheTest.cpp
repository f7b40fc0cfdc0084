#include "platform/engine/detail/BlockCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace fw::platform::detail {
namespace {

// Blocks of every size are whole and apart while held, whichever way they came.
TEST(BlockCache, BlocksHeldTogetherAreWholeAndApart) {
    const size_t sizes[] = {1, 8, 16, 17, 200, BlockCache::kLargestKept, BlockCache::kLargestKept + 1, 5000};
    for (int round = 0; round < 2; ++round) { // the second round takes what the first gave back
        std::vector<unsigned char*> held;
        for (size_t i = 0; i < std::size(sizes); ++i) {
            auto* block = static_cast<unsigned char*>(BlockCache::take(sizes[i]));
            std::memset(block, static_cast<int>(i + 1), sizes[i]);
            held.push_back(block);
        }
        for (size_t i = 0; i < held.size(); ++i) {
            for (size_t b = 0; b < sizes[i]; ++b) {
                ASSERT_EQ(held[i][b], i + 1) << "size " << sizes[i] << ", byte " << b;
            }
        }
        for (size_t i = 0; i < held.size(); ++i) {
            BlockCache::give(held[i], sizes[i]);
        }
    }
}

TEST(BlockCache, AFreedBlockServesTheNextOfItsSizeClass) {
    if (!BlockCache::kKeepsBlocks) {
        GTEST_SKIP() << "the address sanitizer's build frees every block to the heap";
    }
    void* first = BlockCache::take(40);
    BlockCache::give(first, 40);
    void* again = BlockCache::take(48); // the same class of 33 to 48 bytes
    EXPECT_EQ(again, first);
    void* other = BlockCache::take(40);
    EXPECT_NE(other, again) << "a block held is never handed out twice";
    BlockCache::give(other, 40);
    BlockCache::give(again, 48);
}

} // namespace
} // namespace fw::platform::detail
