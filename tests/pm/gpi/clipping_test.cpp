// Viewing limits and clip rectangles: nothing is drawn outside them, whatever the call.
#include <gtest/gtest.h>

#include "tests/pm/gpi/memory_bitmap.h"

namespace gpitest {
namespace {

using Picture = std::vector<std::string>;

// Tries to paint every pixel, so whatever stays white was clipped. A box includes both of its
// corners, hence the - 1.
void FillAll(const MemoryBitmap& bm) {
    GpiSetColor(bm.ps(), CLR_BLACK);
    Box(bm.ps(), DRO_FILL, {0, 0}, {bm.cx() - 1, bm.cy() - 1});
}

TEST(ViewingLimits, IncludeAllFourEdges) {
    MemoryBitmap bm(6, 5);
    // Both corners belong to the limits: columns 1 to 3 and rows 1 to 2, three by two pixels.
    const RECTL limits{1, 1, 3, 2};
    ASSERT_TRUE(GpiSetViewingLimits(bm.ps(), &limits));
    FillAll(bm);
    EXPECT_EQ(bm.Picture(), (Picture{"......", "......", ".###..", ".###..", "......"}));
}

TEST(ViewingLimits, StayUntilSetAgainAndAlsoLimitLinesArcsAndFills) {
    MemoryBitmap bm(6, 5);
    // Only columns 2 and 3 may be drawn on. The line fills them in the bottom row and the
    // rectangle in the top row, and the arc around (2,2) with radius 2 meets them only in those
    // same rows.
    const RECTL limits{2, 0, 3, 4};
    GpiSetViewingLimits(bm.ps(), &limits);
    GpiSetColor(bm.ps(), CLR_BLACK);
    Line(bm.ps(), {0, 0}, {5, 0});
    const POINTL centre{2, 2};
    GpiMove(bm.ps(), &centre);
    GpiFullArc(bm.ps(), DRO_OUTLINE, MAKEFIXED(2, 0));
    const RECTL fill{0, 4, 6, 5};
    WinFillRect(bm.ps(), &fill, CLR_BLACK);
    EXPECT_EQ(bm.Picture(), (Picture{"..##..", "......", "......", "......", "..##.."}));
    // New limits replace the old ones. If they were intersected instead, the outer columns would
    // stay white.
    const RECTL whole{0, 0, 6, 5};
    GpiSetViewingLimits(bm.ps(), &whole);
    WinFillRect(bm.ps(), &whole, CLR_BLACK);
    EXPECT_EQ(bm.PelsOf(kWhite).size(), 0u);
}

TEST(ClipRectangle, IntersectExcludesTheUpperRightEdges) {
    MemoryBitmap bm(6, 5);
    // The same kind of rectangle as for the viewing limits, but without its upper and right edges:
    // columns 1 and 2 of rows 1 and 2.
    const RECTL rect{1, 1, 3, 3};
    EXPECT_EQ(GpiIntersectClipRectangle(bm.ps(), &rect), RGN_RECT);
    FillAll(bm);
    EXPECT_EQ(bm.Picture(), (Picture{"......", "......", ".##...", ".##...", "......"}));
}

TEST(ClipRectangle, ExcludeLeavesAHoleThatLastsAcrossCalls) {
    MemoryBitmap bm(6, 5);
    // Cutting out columns 0 and 1 of rows 3 and 4 leaves an L shape, which is why the answer is
    // RGN_COMPLEX. The later change of colour does not restore the hole, so the red line begins at
    // column 2.
    const RECTL hole{0, 3, 2, 5};
    EXPECT_EQ(GpiExcludeClipRectangle(bm.ps(), &hole), RGN_COMPLEX);
    FillAll(bm);
    GpiSetColor(bm.ps(), CLR_RED);
    Line(bm.ps(), {0, 4}, {5, 4});
    EXPECT_EQ(bm.Picture(), (Picture{"..????", "..####", "######", "######", "######"}));
}

TEST(ClipRectangle, CombinesWithViewingLimitsAndBitBlt) {
    MemoryBitmap source(4, 4);
    FillAll(source);
    MemoryBitmap bm(4, 4);
    // The hole is the single pixel (1,1), while the limits include row 2 and column 2. The copy
    // must pass both tests, which leaves a black three by three block with a white centre.
    const RECTL hole{1, 1, 2, 2};
    GpiExcludeClipRectangle(bm.ps(), &hole);
    const RECTL limits{0, 0, 2, 2};
    GpiSetViewingLimits(bm.ps(), &limits);
    const POINTL points[3] = {{0, 0}, {4, 4}, {0, 0}};
    GpiBitBlt(bm.ps(), source.ps(), 3, points, ROP_SRCCOPY, BBO_IGNORE);
    EXPECT_EQ(bm.Picture(), (Picture{"....", "###.", "#.#.", "###."}));
}

TEST(ClipRectangle, EmptyIntersectionDrawsNothing) {
    MemoryBitmap bm(3, 3);
    const RECTL left{0, 0, 1, 3};
    const RECTL right{2, 0, 3, 3};
    // Intersections add up: column 0 and column 2 have no pixel in common, so the second call
    // leaves nothing to draw on.
    GpiIntersectClipRectangle(bm.ps(), &left);
    EXPECT_EQ(GpiIntersectClipRectangle(bm.ps(), &right), RGN_NULL);
    FillAll(bm);
    EXPECT_EQ(bm.PelsOf(kBlack).size(), 0u);
}

}  // namespace
}  // namespace gpitest
