// Lines, boxes, arcs, line types and widths, mixes and rectangle fills, pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/pm/gpi/memory_bitmap.h"

namespace gpitest {
namespace {

using Picture = std::vector<std::string>;

struct BoxCase {
    POINTL a, b;
};

class BoxFill : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxFill, IncludesBothCorners) {
    MemoryBitmap bm(12, 10);
    GpiSetColor(bm.ps(), CLR_BLACK);
    const auto [a, b] = GetParam();
    Box(bm.ps(), DRO_FILL, a, b);
    const auto pels = bm.PelsOf(kBlack);
    const LONG w = std::abs(a.x - b.x) + 1, h = std::abs(a.y - b.y) + 1;
    ASSERT_EQ(static_cast<LONG>(pels.size()), w * h);
    for (const POINTL& p : pels) {
        EXPECT_GE(p.x, std::min(a.x, b.x));
        EXPECT_LE(p.x, std::max(a.x, b.x));
        EXPECT_GE(p.y, std::min(a.y, b.y));
        EXPECT_LE(p.y, std::max(a.y, b.y));
    }
}

INSTANTIATE_TEST_SUITE_P(Corners, BoxFill,
                         ::testing::Values(BoxCase{{1, 1}, {3, 2}}, BoxCase{{3, 2}, {1, 1}}, BoxCase{{5, 5}, {5, 5}},
                                           BoxCase{{0, 0}, {11, 9}}, BoxCase{{2, 7}, {8, 3}},
                                           BoxCase{{4, 0}, {4, 9}}));

TEST(Box, FillLeavesTheCurrentPositionAndClipsAtTheEdges) {
    MemoryBitmap bm(4, 3);
    GpiSetColor(bm.ps(), CLR_BLACK);
    Box(bm.ps(), DRO_FILL, {-5, -5}, {1, 1});
    POINTL at{};
    GpiQueryCurrentPosition(bm.ps(), &at);
    EXPECT_EQ(at.x, -5);
    EXPECT_EQ(at.y, -5);
    EXPECT_EQ(bm.Picture(), (Picture{"....", "##..", "##.."}));
}

TEST(Box, OutlineIsOnePixelRing) {
    MemoryBitmap bm(6, 5);
    GpiSetColor(bm.ps(), CLR_BLACK);
    Box(bm.ps(), DRO_OUTLINE, {1, 0}, {4, 3});
    EXPECT_EQ(bm.Picture(), (Picture{"......", ".####.", ".#..#.", ".#..#.", ".####."}));
}

TEST(Line, DrawsBothEndsAndMovesTheCurrentPosition) {
    MemoryBitmap bm(6, 4);
    GpiSetColor(bm.ps(), CLR_BLACK);
    Line(bm.ps(), {1, 0}, {4, 0});
    Line(bm.ps(), {0, 3}, {0, 1});
    POINTL at{};
    GpiQueryCurrentPosition(bm.ps(), &at);
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 1);
    const POINTL end{3, 3};
    GpiLine(bm.ps(), &end);  // from the current position (0, 1)
    EXPECT_EQ(bm.Picture(), (Picture{"#..#..", "###...", "#.....", ".####."}));
}

TEST(Line, DottedStartsOnAtTheFirstPixelInEitherDirection) {
    MemoryBitmap bm(8, 3);
    GpiSetColor(bm.ps(), CLR_BLACK);
    ASSERT_TRUE(GpiSetLineType(bm.ps(), LINETYPE_DOT));
    Line(bm.ps(), {0, 2}, {7, 2});
    Line(bm.ps(), {7, 0}, {0, 0});
    EXPECT_EQ(bm.Picture(), (Picture{"#.#.#.#.", "........", ".#.#.#.#"}));
}

TEST(Line, DottedVerticalAndBackToSolid) {
    MemoryBitmap bm(3, 5);
    GpiSetColor(bm.ps(), CLR_BLACK);
    GpiSetLineType(bm.ps(), LINETYPE_DOT);
    Line(bm.ps(), {0, 4}, {0, 0});
    GpiSetLineType(bm.ps(), LINETYPE_DEFAULT);
    Line(bm.ps(), {2, 0}, {2, 4});
    EXPECT_EQ(bm.Picture(), (Picture{"#.#", "..#", "#.#", "..#", "#.#"}));
}

TEST(Line, ThickAddsThePixelLeftOfVerticalAndBelowHorizontal) {
    MemoryBitmap bm(6, 6);
    GpiSetColor(bm.ps(), CLR_BLACK);
    ASSERT_TRUE(GpiSetLineWidth(bm.ps(), LINEWIDTH_THICK));
    Line(bm.ps(), {3, 5}, {3, 4});
    Line(bm.ps(), {1, 2}, {4, 2});
    EXPECT_EQ(bm.Picture(), (Picture{"..##..", "..##..", "......", ".####.", ".####.", "......"}));
}

TEST(Line, ThickDottedKeepsThePatternOnBothPixels) {
    MemoryBitmap bm(5, 2);
    GpiSetColor(bm.ps(), CLR_BLACK);
    GpiSetLineWidth(bm.ps(), LINEWIDTH_THICK);
    GpiSetLineType(bm.ps(), LINETYPE_DOT);
    Line(bm.ps(), {0, 1}, {4, 1});
    EXPECT_EQ(bm.Picture(), (Picture{"#.#.#", "#.#.#"}));
}

TEST(FullArc, SmallCircleIsExact) {
    MemoryBitmap bm(5, 5);
    GpiSetColor(bm.ps(), CLR_BLACK);
    const POINTL centre{2, 2};
    GpiMove(bm.ps(), &centre);
    ASSERT_EQ(GpiFullArc(bm.ps(), DRO_OUTLINE, MAKEFIXED(2, 0)), GPI_OK);
    EXPECT_EQ(bm.Picture(), (Picture{".###.", "#...#", "#...#", "#...#", ".###."}));
}

TEST(FullArc, CircleIsSymmetricWithTheExactRadiusAndNoGrey) {
    MemoryBitmap bm(15, 15);
    GpiSetColor(bm.ps(), CLR_BLACK);
    const ARCPARAMS circle{1, 1, 0, 0};
    GpiSetArcParams(bm.ps(), &circle);
    const POINTL centre{7, 7};
    GpiMove(bm.ps(), &centre);
    GpiFullArc(bm.ps(), DRO_OUTLINE, MAKEFIXED(6, 0));
    EXPECT_EQ(bm.PelsOf(kBlack).size() + bm.PelsOf(kWhite).size(), 15u * 15u);
    for (const POINTL extreme : {POINTL{1, 7}, POINTL{13, 7}, POINTL{7, 1}, POINTL{7, 13}}) {
        EXPECT_EQ(bm.Pel(extreme.x, extreme.y), kBlack) << extreme.x << "," << extreme.y;
    }
    EXPECT_EQ(bm.Pel(0, 7), kWhite);
    EXPECT_EQ(bm.Pel(7, 7), kWhite);
    for (LONG y = 0; y < 15; ++y) {
        for (LONG x = 0; x < 15; ++x) {
            const ULONG pel = bm.Pel(x, y);
            EXPECT_EQ(pel, bm.Pel(14 - x, y));
            EXPECT_EQ(pel, bm.Pel(x, 14 - y));
            EXPECT_EQ(pel, bm.Pel(y, x));
        }
    }
}

TEST(FullArc, InvertedCircleDrawsEachPixelOnce) {
    MemoryBitmap bm(15, 15);
    GpiSetMix(bm.ps(), FM_INVERT);
    const POINTL centre{7, 7};
    GpiMove(bm.ps(), &centre);
    GpiFullArc(bm.ps(), DRO_OUTLINE, MAKEFIXED(6, 0));
    MemoryBitmap plain(15, 15);
    GpiSetColor(plain.ps(), CLR_BLACK);
    GpiMove(plain.ps(), &centre);
    GpiFullArc(plain.ps(), DRO_OUTLINE, MAKEFIXED(6, 0));
    EXPECT_EQ(bm.Picture(), plain.Picture());
}

TEST(Mix, InvertTurnsEachPixelIntoItsComplementAndTwiceRestores) {
    MemoryBitmap bm(3, 1);
    const RECTL red{1, 0, 2, 1};
    const RECTL black{2, 0, 3, 1};
    WinFillRect(bm.ps(), &red, CLR_RED);
    WinFillRect(bm.ps(), &black, CLR_BLACK);
    ASSERT_TRUE(GpiSetMix(bm.ps(), FM_INVERT));
    GpiSetColor(bm.ps(), CLR_GREEN);  // the colour does not matter
    Box(bm.ps(), DRO_FILL, {0, 0}, {2, 0});
    EXPECT_EQ(bm.Pel(0, 0), kBlack);
    EXPECT_EQ(bm.Pel(1, 0), 0x00FFFFu);
    EXPECT_EQ(bm.Pel(2, 0), kWhite);
    Box(bm.ps(), DRO_FILL, {0, 0}, {2, 0});
    EXPECT_EQ(bm.Pel(0, 0), kWhite);
    EXPECT_EQ(bm.Pel(1, 0), 0xFF0000u);
    EXPECT_EQ(bm.Pel(2, 0), kBlack);
}

TEST(Mix, XorWithBlackLeavesPixelsAndWithAColourTwiceRestores) {
    MemoryBitmap bm(5, 5);
    const RECTL part{0, 0, 3, 5};
    WinFillRect(bm.ps(), &part, CLR_DARKBLUE);
    const Picture before = bm.Picture();
    const ULONG darkBlue = bm.Pel(0, 0);
    GpiSetMix(bm.ps(), FM_XOR);
    GpiSetColor(bm.ps(), CLR_BLACK);
    Box(bm.ps(), DRO_FILL, {0, 0}, {4, 4});
    EXPECT_EQ(bm.Picture(), before);
    EXPECT_EQ(bm.Pel(0, 0), darkBlue);
    GpiSetColor(bm.ps(), CLR_YELLOW);
    Line(bm.ps(), {0, 2}, {4, 2});
    EXPECT_EQ(bm.Pel(0, 2), darkBlue ^ 0xFFFF00u);
    Line(bm.ps(), {0, 2}, {4, 2});
    EXPECT_EQ(bm.Pel(0, 2), darkBlue);
    EXPECT_EQ(bm.Pel(4, 2), kWhite);
}

TEST(Mix, DefaultOverpaintsAndBadMixIsRefused) {
    MemoryBitmap bm(2, 1);
    EXPECT_FALSE(GpiSetMix(bm.ps(), 99));
    EXPECT_EQ(GpiQueryMix(bm.ps()), FM_DEFAULT);
    GpiSetColor(bm.ps(), CLR_BLUE);
    Box(bm.ps(), DRO_FILL, {0, 0}, {0, 0});
    EXPECT_EQ(bm.Pel(0, 0), 0x0000FFu);
}

TEST(WinFillRect, ExcludesTheUpperRightEdgesAndIgnoresTheMix) {
    MemoryBitmap bm(5, 4);
    GpiSetMix(bm.ps(), FM_INVERT);
    const RECTL rect{1, 1, 4, 3};
    ASSERT_TRUE(WinFillRect(bm.ps(), &rect, CLR_NEUTRAL));
    EXPECT_EQ(bm.Picture(), (Picture{".....", ".###.", ".###.", "....."}));
    const RECTL empty{3, 3, 3, 4};
    EXPECT_TRUE(WinFillRect(bm.ps(), &empty, CLR_NEUTRAL));
    EXPECT_EQ(bm.Pel(3, 3), kWhite);
    EXPECT_FALSE(WinFillRect(bm.ps(), &rect, 16));
}

}  // namespace
}  // namespace gpitest
