// InitGrid when memory runs out: every allocation in turn fails, and the model must end empty.
#include <new>

#include <gtest/gtest.h>

#include "core/crossword.h"

namespace {

// Allocations still granted by the nothrow operators; negative grants all.
int allocationsLeft = -1;

bool Refuse() {
    if (allocationsLeft < 0) return false;
    if (allocationsLeft == 0) return true;
    --allocationsLeft;
    return false;
}

}  // namespace

// The arrays allocate with the nothrow forms; the memory still comes from the ordinary
// operators so that sanitizers see matching allocation and release.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (Refuse()) return nullptr;
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    if (Refuse()) return nullptr;
    try {
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
}

namespace {

TEST(CrosswordOutOfMemory, InitGridFailsCleanlyAtEveryAllocation) {
    TColourTable bw(16);
    for (std::int16_t v : {15, 0, 7}) bw.Append(v);
    bool built = false;
    for (int granted = 0; !built && granted < 100; ++granted) {
        TCrossword p;
        allocationsLeft = granted;
        built = p.InitGrid(3, 4, 1, 1, &bw);
        allocationsLeft = -1;
        if (built) {
            EXPECT_TRUE(p.HasGrid());
            EXPECT_EQ(p.rows, 3);
            EXPECT_EQ(p.colourCount, 3);
            break;
        }
        EXPECT_FALSE(p.HasGrid()) << granted;
        EXPECT_EQ(p.rows, 2) << granted;
        EXPECT_EQ(p.colourCount, 0) << granted;
        EXPECT_EQ(p.colours->Count(), 0) << granted;
    }
    EXPECT_TRUE(built);
}

}  // namespace
