// Colour indices paint the RGB of the default table; system colours come from the desktop.
#include <gtest/gtest.h>

#include "tests/pm/gpi/memory_bitmap.h"

namespace gpitest {
namespace {

struct IndexCase {
    LONG index;
    ULONG rgb;
};

class ColourIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(ColourIndex, PaintsTheTableColour) {
    MemoryBitmap bm(1, 1);
    ASSERT_TRUE(GpiSetColor(bm.ps(), GetParam().index));
    Box(bm.ps(), DRO_FILL, {0, 0}, {0, 0});
    EXPECT_EQ(bm.Pel(0, 0), GetParam().rgb);
    EXPECT_EQ(pmtest::RgbOfIndex(GetParam().index), GetParam().rgb);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColourIndex,
    ::testing::Values(IndexCase{CLR_BACKGROUND, 0xFFFFFF}, IndexCase{CLR_BLUE, 0x0000FF}, IndexCase{CLR_RED, 0xFF0000},
                      IndexCase{CLR_PINK, 0xFF00FF}, IndexCase{CLR_GREEN, 0x00FF00}, IndexCase{CLR_CYAN, 0x00FFFF},
                      IndexCase{CLR_YELLOW, 0xFFFF00}, IndexCase{CLR_NEUTRAL, 0x000000},
                      IndexCase{CLR_DARKGRAY, 0x808080}, IndexCase{CLR_DARKBLUE, 0x000080},
                      IndexCase{CLR_DARKRED, 0x800000}, IndexCase{CLR_DARKPINK, 0x800080},
                      IndexCase{CLR_DARKGREEN, 0x008000}, IndexCase{CLR_DARKCYAN, 0x008080},
                      IndexCase{CLR_BROWN, 0x808000}, IndexCase{CLR_PALEGRAY, 0xC0C0C0},
                      IndexCase{CLR_BLACK, 0x000000}, IndexCase{CLR_WHITE, 0xFFFFFF},
                      IndexCase{CLR_DEFAULT, 0x000000}));

TEST(ColourIndex, SystemColoursAreKnownAndOthersRefused) {
    EXPECT_NE(pmtest::RgbOfIndex(SYSCLR_WINDOW), pmtest::kNoPel);
    EXPECT_NE(pmtest::RgbOfIndex(SYSCLR_DIALOGBACKGROUND), pmtest::kNoPel);
    MemoryBitmap bm(1, 1);
    const RECTL all{0, 0, 1, 1};
    ASSERT_TRUE(WinFillRect(bm.ps(), &all, SYSCLR_WINDOW));
    EXPECT_EQ(bm.Pel(0, 0), pmtest::RgbOfIndex(SYSCLR_WINDOW));
    for (const LONG bad : {16, 255, -6, -100}) {
        EXPECT_EQ(pmtest::RgbOfIndex(bad), pmtest::kNoPel);
        EXPECT_FALSE(GpiSetColor(bm.ps(), bad));
    }
    EXPECT_EQ(GpiQueryColor(bm.ps()), CLR_DEFAULT);
}

}  // namespace
}  // namespace gpitest
