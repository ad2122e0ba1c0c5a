/*
 * Checks the growth, removal and buffer hand-over of an array-backed list, where the capacity and
 * the number of items are separate and the buffer itself may be absent.
 */
#include "core/QuickList.h"

#include <gtest/gtest.h>

TEST(QuickList, GrowsToAtLeast32ThenDoubles) {
    QuickList<int> list;
    EXPECT_EQ(list.Capacity(), 8);
    for (int i = 0; i < 8; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 8);
    // The ninth item exceeds 8, and doubling to 16 would be below the floor of 32. The 33rd item
    // then doubles 32 to 64.
    list.Add(8);
    EXPECT_EQ(list.Capacity(), 32);
    for (int i = 9; i < 33; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 64);
    EXPECT_EQ(list.Count(), 33);
    for (int i = 0; i < 33; ++i) EXPECT_EQ(list[i], i);

    QuickList<int> none(0);
    EXPECT_FALSE(none.HasBuffer());
    none.Add(1);
    EXPECT_EQ(none.Capacity(), 32);
}

TEST(QuickList, RemoveTakesFirstOccurrenceAndShifts) {
    QuickList<int> list;
    for (int v : {4, 7, 4, 9}) list.Add(v);
    list.Remove(4);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], 7);
    EXPECT_EQ(list[1], 4);
    EXPECT_EQ(list[2], 9);
    // Index 3 is past the count but within the capacity of 8, so it can still be read.
    EXPECT_EQ(list[3], 0);  // the freed slot is cleared
    list.Remove(42);
    EXPECT_EQ(list.Count(), 3);
    list.RemoveAt(list.Count());
    EXPECT_EQ(list.Count(), 3);
    list.RemoveAt(0);
    EXPECT_EQ(list[0], 4);
    EXPECT_EQ(list.Count(), 2);
}

TEST(QuickList, ToArrayTrimsAndHandsOutTheBufferItself) {
    QuickList<int> list;
    for (int v : {1, 2, 3}) list.Add(v);
    int* array = list.ToArray();
    EXPECT_EQ(list.Capacity(), 3);
    EXPECT_EQ(array, &list[0]);
    EXPECT_EQ(array[2], 3);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.HasBuffer());
    // With no items left the trim drops the buffer altogether, so the pointer taken earlier is no
    // longer valid and indexing throws.
    EXPECT_EQ(list.ToArray(), nullptr);
    EXPECT_FALSE(list.HasBuffer());
    EXPECT_THROW(list[0], std::out_of_range);
}
