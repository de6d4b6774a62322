// The 16 colour swatches: a raised face around a black-framed 16 x 16 square of the palette
// colour, pixel for pixel, in the file and once loaded as the program loads them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "pm/dos/resources.h"
#include "pm/gpi/pmgpi.h"
#include "pm/gpi/pmgpitest.h"
#include "tests/support/window_fixture.h"

namespace {

constexpr std::uint32_t kPalette[16] = {
    0xFFFFFF, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF, 0xFFFF00, 0x000000,
    0x808080, 0x000080, 0x800000, 0x800080, 0x008000, 0x008080, 0x808000, 0xC0C0C0,
};
constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kLight = 0xE5E5E5,
                        kMid = 0xA6A6A6, kDark = 0x808080;
constexpr int kSide = 24;

// What the pixel at (column, row from the top) shows: rings from the edge inwards.
std::uint32_t Expected(int column, int row, std::uint32_t colour) {
    const int ring = std::min({column, row, kSide - 1 - column, kSide - 1 - row});
    const bool shadow = column >= kSide - 1 - ring || row >= kSide - 1 - ring;
    switch (ring) {
    case 0: return kBlack;
    case 1: return shadow ? kDark : kWhite;
    case 2: return shadow ? kMid : kLight;
    case 3: return kBlack;
    default: return colour;
    }
}

TEST(Swatches, RingsFromTheEdgeIn) {
    // A few pixels spelled out, so the rule above cannot drift from the picture it stands for.
    EXPECT_EQ(Expected(0, 5, 0x123456), kBlack);
    EXPECT_EQ(Expected(1, 1, 0x123456), kWhite);
    EXPECT_EQ(Expected(22, 1, 0x123456), kDark);  // the top edge ends in the shadow
    EXPECT_EQ(Expected(1, 22, 0x123456), kDark);
    EXPECT_EQ(Expected(2, 10, 0x123456), kLight);
    EXPECT_EQ(Expected(21, 10, 0x123456), kMid);
    EXPECT_EQ(Expected(3, 3, 0x123456), kBlack);
    EXPECT_EQ(Expected(20, 12, 0x123456), kBlack);
    EXPECT_EQ(Expected(4, 4, 0x123456), 0x123456u);
    EXPECT_EQ(Expected(19, 19, 0x123456), 0x123456u);
}

TEST(Swatches, EveryPixelOfAllSixteen) {
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE("swatch " + std::to_string(210 + k));
        const pm::res::Bitmap* swatch = pm::res::FindBitmap(NULLHANDLE, 210 + k);
        ASSERT_NE(swatch, nullptr);
        ASSERT_EQ(swatch->cx, kSide);
        ASSERT_EQ(swatch->cy, kSide);
        int wrong = 0;
        for (int row = 0; row < kSide; ++row)
            for (int column = 0; column < kSide; ++column)
                if ((swatch->At(column, row) & 0xFFFFFF) != Expected(column, row, kPalette[k]) &&
                    wrong++ < 3)
                    ADD_FAILURE() << "pixel " << column << ", " << row;
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_EQ(pm::res::FindBitmap(NULLHANDLE, 226), nullptr);
}

class LoadedSwatch : public WindowTest {};

// Loaded into a presentation space, the shadow lies at the bottom: rows count upwards there.
TEST_F(LoadedSwatch, KeepsItsFaceTheRightWayUp) {
    const HPS hps = WinGetScreenPS(HWND_DESKTOP);
    const HBITMAP red = GpiLoadBitmap(hps, NULLHANDLE, 212, 0, 0);
    WinReleasePS(hps);
    ASSERT_NE(red, 0u);
    EXPECT_EQ(pmtest::PelOfBitmap(red, 1, 22), kWhite);  // top left
    EXPECT_EQ(pmtest::PelOfBitmap(red, 1, 1), kDark);    // bottom left
    EXPECT_EQ(pmtest::PelOfBitmap(red, 21, 12), kMid);   // right
    EXPECT_EQ(pmtest::PelOfBitmap(red, 3, 12), kBlack);  // the square's frame
    EXPECT_EQ(pmtest::PelOfBitmap(red, 12, 12), 0xFF0000u);
    GpiDeleteBitmap(red);
}

}  // namespace
