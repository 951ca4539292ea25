/*
 * Checks that the block pool hands out zero-filled blocks, even after a block was dirtied and
 * freed, and that many live blocks keep apart. Both tests end by releasing the whole pool, which
 * the second relies on instead of freeing block by block.
 */
#include "iwb/IWBObjectPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool allZero(const void* block, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(block);
    return std::all_of(bytes, bytes + size, [](unsigned char byte) { return byte == 0; });
}

TEST(ObjectPoolTest, AFreedBlockComesBackZeroFilledForItsSize)
{
    for (std::size_t size : {std::size_t(1), std::size_t(24), std::size_t(256), std::size_t(257), std::size_t(4096)}) {
        void* first = IWBP_PoolAllocate(size);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(allZero(first, size));
        // Dirties the whole block, so one handed out again without clearing fails the second zero
        // check.
        std::memset(first, 0xAB, size);
        IWBP_PoolFree(first, size);
        void* again = IWBP_PoolAllocate(size);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(allZero(again, size)) << size;
        IWBP_PoolFree(again, size);
    }
    IWBP_PoolRelease();
}

TEST(ObjectPoolTest, SmallBlocksDoNotOverlapAcrossChunks)
{
    constexpr int kBlocks = 10000;
    std::vector<unsigned char*> blocks;
    for (int index = 0; index < kBlocks; ++index) {
        auto* block = static_cast<unsigned char*>(IWBP_PoolAllocate(40));
        ASSERT_NE(block, nullptr);
        std::memset(block, index % 251, 40);
        blocks.push_back(block);
    }
    // A block starting inside an earlier one would have overwritten that one's last byte, 39, with
    // its own value; neighbours differ because the values cycle through 0 to 250.
    for (int index = 0; index < kBlocks; ++index)
        EXPECT_EQ(blocks[std::size_t(index)][39], index % 251);
    IWBP_PoolRelease();
}

}  // namespace
