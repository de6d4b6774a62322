// Bit-block transfer: the exact rectangle, lower-left origin, upper-right edges excluded.
#include <gtest/gtest.h>

#include "tests/pm/gpi/memory_bitmap.h"

namespace gpitest {
namespace {

using Picture = std::vector<std::string>;

// A source whose pixels tell where they came from: black where x + y is even.
void Checker(const MemoryBitmap& bm) {
    // Row y starts at column y % 2 and takes every second pixel. WinFillRect leaves out the upper
    // and right edges, so a rectangle from x, y to x + 1, y + 1 is exactly one pixel.
    for (LONG y = 0; y < bm.cy(); ++y) {
        for (LONG x = (y % 2); x < bm.cx(); x += 2) {
            const RECTL pel{x, y, x + 1, y + 1};
            WinFillRect(bm.ps(), &pel, CLR_BLACK);
        }
    }
}

TEST(BitBlt, CopiesTheRectangleFromLowerLeftToUpperRightExcluded) {
    MemoryBitmap source(4, 4);
    const RECTL corner{0, 0, 2, 1};
    WinFillRect(source.ps(), &corner, CLR_BLACK);  // the two bottom-left pixels
    MemoryBitmap target(5, 4);
    // The first two points are the target's corners, the last two the source's. Three by two
    // pixels move from (0,0) to (2,1), so the black pair lands in columns 2 and 3 of row 1, which
    // is the third line of a picture written top row first.
    const POINTL points[4] = {{2, 1}, {5, 3}, {0, 0}, {3, 2}};
    ASSERT_EQ(GpiBitBlt(target.ps(), source.ps(), 4, points, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
    EXPECT_EQ(target.Picture(), (Picture{".....", ".....", "..##.", "....."}));
}

TEST(BitBlt, ThreePointsCopyEqualSizes) {
    MemoryBitmap source(4, 4);
    Checker(source);
    MemoryBitmap target(4, 4);
    // Without a fourth point the source takes the target's size, here 2 by 3 from (0,0).
    const POINTL points[3] = {{1, 1}, {3, 4}, {0, 0}};
    GpiBitBlt(target.ps(), source.ps(), 3, points, ROP_SRCCOPY, BBO_IGNORE);
    EXPECT_EQ(target.Picture(), (Picture{".#..", "..#.", ".#..", "...."}));
}

TEST(BitBlt, SourceOutsideItsBitmapLeavesTheTargetAlone) {
    MemoryBitmap source(2, 2);
    source.Clear(CLR_BLACK);
    MemoryBitmap target(4, 2);
    target.Clear(CLR_RED);
    // The source starts one column too far left: target column 0 would read column -1 and column 3
    // would read column 2 of a source two wide. Both stay red.
    const POINTL points[3] = {{0, 0}, {4, 2}, {-1, 0}};
    GpiBitBlt(target.ps(), source.ps(), 3, points, ROP_SRCCOPY, BBO_IGNORE);
    EXPECT_EQ(target.Picture(), (Picture{"?##?", "?##?"}));
    EXPECT_EQ(target.Pel(0, 0), 0xFF0000u);
    // Rows below and above the source too.
    MemoryBitmap tall(2, 4);
    tall.Clear(CLR_RED);
    const POINTL below[3] = {{0, 0}, {2, 4}, {0, -1}};
    GpiBitBlt(tall.ps(), source.ps(), 3, below, ROP_SRCCOPY, BBO_IGNORE);
    EXPECT_EQ(tall.Picture(), (Picture{"??", "##", "##", "??"}));
}

TEST(BitBlt, OverlappingCopyWithinOneSpaceReadsTheOldPixels) {
    MemoryBitmap bm(5, 1);
    const RECTL first{0, 0, 2, 1};
    WinFillRect(bm.ps(), &first, CLR_BLACK);
    // The copy moves the row one pixel right over itself. Reading pixels already written would
    // carry the first black one along to the end and give "#####".
    const POINTL points[3] = {{1, 0}, {5, 1}, {0, 0}};
    GpiBitBlt(bm.ps(), bm.ps(), 3, points, ROP_SRCCOPY, BBO_IGNORE);
    EXPECT_EQ(bm.Picture(), (Picture{"###.."}));
}

TEST(BitBlt, StretchesToALargerTarget) {
    MemoryBitmap source(2, 1);
    const RECTL left{0, 0, 1, 1};
    WinFillRect(source.ps(), &left, CLR_BLACK);
    MemoryBitmap target(4, 2);
    // Twice the size in both directions, so each source pixel covers a block of two by two.
    const POINTL points[4] = {{0, 0}, {4, 2}, {0, 0}, {2, 1}};
    GpiBitBlt(target.ps(), source.ps(), 4, points, ROP_SRCCOPY, BBO_IGNORE);
    EXPECT_EQ(target.Picture(), (Picture{"##..", "##.."}));
}

TEST(BitBlt, RasterOperationsWithoutSourceAndWithIt) {
    MemoryBitmap source(2, 1);
    const RECTL left{0, 0, 1, 1};
    WinFillRect(source.ps(), &left, CLR_BLACK);
    MemoryBitmap target(2, 1);
    const POINTL points[3] = {{0, 0}, {2, 1}, {0, 0}};
    // Inverting needs no source and turns the white target black. The next step depends on that:
    // black combined with the black source pixel stays black, and with the white one it becomes
    // white.
    EXPECT_EQ(GpiBitBlt(target.ps(), 0, 3, points, ROP_DSTINVERT, BBO_IGNORE), GPI_OK);
    EXPECT_EQ(target.Picture(), (Picture{"##"}));
    GpiBitBlt(target.ps(), source.ps(), 3, points, ROP_SRCINVERT, BBO_IGNORE);
    EXPECT_EQ(target.Picture(), (Picture{"#."}));
    // A copy needs a source, and two points do not say where to read from.
    EXPECT_EQ(GpiBitBlt(target.ps(), 0, 3, points, ROP_SRCCOPY, BBO_IGNORE), GPI_ERROR);
    EXPECT_EQ(GpiBitBlt(target.ps(), source.ps(), 2, points, ROP_SRCCOPY, BBO_IGNORE), GPI_ERROR);
}

}  // namespace
}  // namespace gpitest
