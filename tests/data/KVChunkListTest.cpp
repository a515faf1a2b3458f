/*
 * Exercises a sparse list that keeps a fixed number of equal chunks and recycles the least
 * recently used one. Unset, dropped and negative indexes read as 0.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/KVChunkList.h"

namespace {

TEST(KVChunkList, KeepsTheMostRecentChunks) {
    KVChunkList<int> list(2, 4);
    list.Set(0, 10);
    list.Set(4, 14);
    // Index 8 opens a third chunk, so the oldest, indexes 0 to 3, is dropped.
    list.Set(8, 18);
    EXPECT_EQ(list.Get(0), 0);
    EXPECT_EQ(list.Get(4), 14);
    EXPECT_EQ(list.Get(8), 18);
    EXPECT_EQ(list.Get(-1), 0);
    EXPECT_EQ(list.ChunkCount(), 2u);
}

TEST(KVChunkList, ReadingKeepsAChunkAliveEvenWithinOneTick) {
    // Accesses that a clock could not tell apart still have an order.
    KVChunkList<int> list(2, 4);
    list.Set(0, 10);
    list.Set(4, 14);
    EXPECT_EQ(list.Get(0), 10);
    list.Set(8, 18);
    EXPECT_EQ(list.Get(0), 10);
    EXPECT_EQ(list.Get(4), 0);
}

TEST(KVChunkList, RecycledChunkStartsEmpty) {
    KVChunkList<int> list(1, 4);
    list.Set(1, 7);
    list.Set(4, 9);
    EXPECT_EQ(list.Get(4), 9);
    // Index 5 has the same place in its chunk as index 1 had, so a leftover 7 would show here.
    EXPECT_EQ(list.Get(5), 0);
    EXPECT_EQ(list.Get(1), 0);
}

TEST(KVChunkList, NegativeWriteIsIgnoredAndBadSizesAreRejected) {
    KVChunkList<int> list(2, 4);
    // Integer division takes -1 / 4 to 0, so without a sign check this would land in chunk 0.
    list.Set(-1, 5);
    list.Set(-9, 5);
    EXPECT_EQ(list.ChunkCount(), 0u);
    EXPECT_THROW(KVChunkList<int>(0, 4), std::invalid_argument);
    EXPECT_THROW(KVChunkList<int>(2, 0), std::invalid_argument);
    EXPECT_THROW(KVChunkList<int>(2, -3), std::invalid_argument);
}

TEST(KVChunkList, RunBoundaries) {
    KVChunkList<int> list(4, 4);
    for (int i = 2; i <= 6; ++i) list.Set(i, i);  // a run across two chunks
    EXPECT_EQ(list.GetMaxIndex(3), 6);
    EXPECT_EQ(list.GetMinIndex(5), 2);
    // From an unset index, the search starts at the neighbouring run.
    EXPECT_EQ(list.GetMaxIndex(7), 6);
    EXPECT_EQ(list.GetMinIndex(1), 2);
    list.Set(0, 1);
    list.Set(1, 1);
    EXPECT_EQ(list.GetMinIndex(4), 0);
}

}  // namespace
