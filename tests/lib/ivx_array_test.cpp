// Tests of the array template: insertion limits, linear growth, removal, lookup and ownership.
#include <gtest/gtest.h>

#include <cstdint>

#include "lib/ivx_array.h"

namespace {

TEST(IvxArray, InsertAtCountAppendsAndPastCountFails) {
    TIvxArray<std::int16_t> a(16);
    EXPECT_EQ(a.Insert(0, 5), 0);
    EXPECT_EQ(a.Insert(1, 6), 1);
    EXPECT_EQ(a.Insert(3, 7), ivxFail);
    EXPECT_EQ(a.Insert(-1, 7), ivxFail);
    ASSERT_EQ(a.Count(), 2);
    EXPECT_EQ(a[0], 5);
    EXPECT_EQ(a[1], 6);
    EXPECT_EQ(a.Insert(0, 4), 0);
    EXPECT_EQ(a[0], 4);
    EXPECT_EQ(a[2], 6);
}

TEST(IvxArray, GrowthIsLinearByTheRoom) {
    TIvxArray<std::int16_t> colours(16);
    for (int i = 0; i < 16; ++i) colours.Append(static_cast<std::int16_t>(i));
    EXPECT_EQ(colours.Capacity(), 16);
    colours.Append(16);
    EXPECT_EQ(colours.Capacity(), 32);

    TIvxArray<std::int32_t> undo(200);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(undo.Append(i), i);
    EXPECT_EQ(undo.Capacity(), 1000);
}

TEST(IvxArray, ReserveKeepsTheGrowthStep) {
    TIvxArray<std::int16_t> a(16);
    ASSERT_TRUE(a.Reserve(50));
    EXPECT_EQ(a.Capacity(), 50);
    EXPECT_TRUE(a.Reserve(10));
    EXPECT_EQ(a.Capacity(), 50);
    for (int i = 0; i < 51; ++i) a.Append(static_cast<std::int16_t>(i));
    EXPECT_EQ(a.Capacity(), 66);
    EXPECT_FALSE(a.Reserve(ivxFail));
}

TEST(IvxArray, ElementsStayPutAndRemoveChecksTheIndex) {
    TIvxArray<std::int32_t> a(2);
    for (int i = 0; i < 5; ++i) a.Append(i * 10);
    std::int32_t* first = a.At(0);
    std::int32_t* third = a.At(2);
    EXPECT_EQ(a.Remove(a.Count()), 0);
    EXPECT_EQ(a.Remove(a.Count() - 1), 1);
    EXPECT_EQ(a.Count(), 4);
    EXPECT_EQ(a.At(0), first);
    EXPECT_EQ(a.At(2), third);
    EXPECT_EQ(a.Remove(1), 1);
    EXPECT_EQ(a.At(1), third);
    EXPECT_EQ(*a.At(1), 20);
}

TEST(IvxArray, FindReturnsTheFirstOfEqualValues) {
    TIvxArray<std::int16_t> a(16);
    for (std::int16_t v : {3, 7, 9, 7}) a.Append(v);
    EXPECT_EQ(a.Find(7), 1);
    EXPECT_EQ(a.Find(8), ivxFail);
}

struct Counted {
    explicit Counted(int* counter) : destroyed(counter) {}
    ~Counted() { ++*destroyed; }
    int* destroyed;
};

TEST(IvxPtrArray, AtOutsideTheRangeGivesNone) {
    int destroyed = 0;
    TIvxPtrArray<Counted> a(4);
    a.Append(new Counted(&destroyed));
    EXPECT_EQ(a.At(-1), nullptr);
    EXPECT_EQ(a.At(1), nullptr);
    EXPECT_NE(a.At(0), nullptr);
}

TEST(IvxPtrArray, OwnsWhatItHolds) {
    int destroyed = 0;
    {
        TIvxPtrArray<Counted> a(2);
        for (int i = 0; i < 3; ++i) a.Append(new Counted(&destroyed));
        Counted* refused = new Counted(&destroyed);
        EXPECT_EQ(a.Insert(5, refused), ivxFail);
        delete refused;  // a failed insertion leaves the element with the caller
        EXPECT_EQ(destroyed, 1);
        a.Remove(0);
        EXPECT_EQ(destroyed, 2);
        a.Clear();
        EXPECT_EQ(destroyed, 4);
        EXPECT_EQ(a.Count(), 0);
        EXPECT_EQ(a.Capacity(), 4);
        a.Append(new Counted(&destroyed));
    }
    EXPECT_EQ(destroyed, 5);
}

}  // namespace
