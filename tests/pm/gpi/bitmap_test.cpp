// Bitmaps and handles: the size limit, selection rules, device queries and bad handles.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "pm/dos/pmmodule.h"
#include "pm/gpi/detail/last_error.h"
#include "tests/pm/gpi/memory_bitmap.h"
#include "tests/support/temp_dir.h"

namespace gpitest {
namespace {

// Fills in the fields these tests depend on and leaves the rest zero. The default of 4 bits is
// only a request, as the bitmap made from it has 32.
BITMAPINFOHEADER2 Header(ULONG cx, ULONG cy, USHORT bits = 4) {
    BITMAPINFOHEADER2 header{};
    header.cbFix = sizeof header;
    header.cx = cx;
    header.cy = cy;
    header.cPlanes = 1;
    header.cBitCount = bits;
    return header;
}

struct SizeCase {
    ULONG cx, cy;
};

class RefusedBitmap : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RefusedBitmap, CreationFails) {
    // This bitmap is here for its presentation space, which GpiCreateBitmap needs.
    MemoryBitmap bm(1, 1);
    const BITMAPINFOHEADER2 header = Header(GetParam().cx, GetParam().cy);
    // Taken once beforehand so that an error left by an earlier call cannot pass for the one
    // expected below.
    pm::detail::TakeLastError();
    // The sizes include zero, a negative number turned unsigned, and 65536 by 65536. That last
    // product is 2^32, which would be 0 in 32-bit arithmetic and slip under a limit checked that
    // way.
    EXPECT_EQ(GpiCreateBitmap(bm.ps(), &header, 0, nullptr, nullptr), 0u);
    EXPECT_NE(pm::detail::TakeLastError(), 0u);
}

// 8193 x 8192 pixels of 4 bytes are just beyond 256 MiB.
INSTANTIATE_TEST_SUITE_P(Sizes, RefusedBitmap,
                         ::testing::Values(SizeCase{0, 10}, SizeCase{10, 0}, SizeCase{8193, 8192},
                                           SizeCase{0xFFFFFFFFu, 1}, SizeCase{1, static_cast<ULONG>(-5)},
                                           SizeCase{65536, 65536}));

TEST(Bitmap, FourBitRequestGivesA32BitBlackBitmap) {
    MemoryBitmap bm(1, 1);
    const BITMAPINFOHEADER2 header = Header(7, 3, 4);
    const HBITMAP hbm = GpiCreateBitmap(bm.ps(), &header, 0, nullptr, nullptr);
    ASSERT_NE(hbm, 0u);
    BITMAPINFOHEADER2 info{};
    // The header tells its own size before the query fills it.
    info.cbFix = sizeof info;
    ASSERT_TRUE(GpiQueryBitmapInfoHeader(hbm, &info));
    EXPECT_EQ(info.cx, 7u);
    EXPECT_EQ(info.cy, 3u);
    EXPECT_EQ(info.cBitCount, 32);
    // The last pixel of a 7 by 3 bitmap is (6,2), and it is black because nothing was drawn yet.
    // Column 7 is one past the edge and gives kNoPel.
    EXPECT_EQ(pmtest::PelOfBitmap(hbm, 6, 2), kBlack);
    EXPECT_EQ(pmtest::PelOfBitmap(hbm, 7, 2), pmtest::kNoPel);
    EXPECT_TRUE(GpiDeleteBitmap(hbm));
}

TEST(Bitmap, SelectionAnswersThePreviousOneAndBlocksDeletion) {
    MemoryBitmap bm(2, 2);
    const BITMAPINFOHEADER2 header = Header(3, 3);
    const HBITMAP other = GpiCreateBitmap(bm.ps(), &header, 0, nullptr, nullptr);
    // Selecting a bitmap returns the one that was selected before, which the test needs in order
    // to put it back.
    EXPECT_EQ(GpiSetBitmap(bm.ps(), other), bm.bitmap());
    EXPECT_FALSE(GpiDeleteBitmap(other));
    MemoryBitmap second(1, 1);
    // A bitmap can be selected into one space at a time, so the second space gets an error while
    // the first still holds it.
    EXPECT_EQ(GpiSetBitmap(second.ps(), other), HBM_ERROR);
    // Selecting the first bitmap again releases the other one. Only now can it be deleted, and a
    // second deletion fails because the handle is gone.
    EXPECT_EQ(GpiSetBitmap(bm.ps(), bm.bitmap()), other);
    EXPECT_TRUE(GpiDeleteBitmap(other));
    EXPECT_FALSE(GpiDeleteBitmap(other));
}

TEST(Device, ReportsFontResolutionAndOneBitmapFormat) {
    MemoryBitmap bm(1, 1);
    const HDC hdc = GpiQueryDevice(bm.ps());
    LONG res[2] = {};
    // Asks for two values in a row starting at the horizontal resolution, so the second is the
    // vertical one.
    ASSERT_TRUE(DevQueryCaps(hdc, CAPS_HORIZONTAL_FONT_RES, 2, res));
    EXPECT_EQ(res[0], 96);
    EXPECT_EQ(res[1], 96);
    // Preset to -1, so a zero in the answer must have been written by the call. The formats come
    // as pairs of planes and bits per pixel: one pair of 1 and 32, then zero.
    LONG formats[4] = {-1, -1, -1, -1};
    ASSERT_TRUE(GpiQueryDeviceBitmapFormats(bm.ps(), 4, formats));
    EXPECT_EQ(formats[0], 1);
    EXPECT_EQ(formats[1], 32);
    EXPECT_EQ(formats[2], 0);
}

TEST(Handles, BadOnesAreRefusedWithAnError) {
    const HPS bogus = 12345;
    const POINTL p{0, 0};
    const RECTL r{0, 0, 1, 1};
    pm::detail::TakeLastError();
    // Each function reports a bad handle with its own failure value: GPI_ERROR, HBM_ERROR,
    // DEV_ERROR, false or 0. A caller cannot test them all in the same way.
    EXPECT_EQ(GpiBox(bogus, DRO_FILL, &p, 0, 0), GPI_ERROR);
    EXPECT_EQ(pm::detail::TakeLastError(), PMERR_INV_HPS);
    EXPECT_EQ(GpiLine(bogus, &p), GPI_ERROR);
    EXPECT_FALSE(WinFillRect(bogus, &r, CLR_RED));
    EXPECT_FALSE(GpiSetColor(bogus, CLR_RED));
    EXPECT_EQ(GpiSetBitmap(bogus, 0), HBM_ERROR);
    EXPECT_FALSE(GpiDestroyPS(bogus));
    EXPECT_EQ(GpiCharStringAt(bogus, &p, 1, "x"), GPI_ERROR);
    EXPECT_EQ(DevCloseDC(bogus), DEV_ERROR);
    EXPECT_FALSE(DevQueryCaps(bogus, 0, 1, nullptr));
    EXPECT_FALSE(GpiDeleteBitmap(bogus));
    // Several calls have failed since the error was last taken, and the answer is that of the most
    // recent one, the deletion.
    EXPECT_EQ(pm::detail::TakeLastError(), PMERR_INV_HBITMAP);
    EXPECT_EQ(GpiCreatePS(0, bogus, nullptr, PU_PELS | GPIA_ASSOC), 0u);
    EXPECT_EQ(pmtest::PelOfPS(bogus, 0, 0), pmtest::kNoPel);
}

TEST(Handles, SpaceOutlivingItsDeviceDrawsNothing) {
    const HDC hdc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
    const SIZEL size{2, 2};
    const HPS hps = GpiCreatePS(0, hdc, &size, PU_PELS | GPIA_ASSOC);
    const BITMAPINFOHEADER2 header = Header(2, 2);
    const HBITMAP hbm = GpiCreateBitmap(hps, &header, 0, nullptr, nullptr);
    GpiSetBitmap(hps, hbm);
    // The device is closed while its space still exists. The space stays a valid handle, so the
    // fill reports success, but the bitmap keeps its black pixels.
    EXPECT_EQ(DevCloseDC(hdc), DEV_OK);
    const RECTL all{0, 0, 2, 2};
    EXPECT_TRUE(WinFillRect(hps, &all, CLR_WHITE));
    EXPECT_EQ(pmtest::PelOfBitmap(hbm, 0, 0), kBlack);
    EXPECT_TRUE(GpiDeleteBitmap(hbm));  // closing the device deselected it
    EXPECT_TRUE(GpiDestroyPS(hps));
}

TEST(Handles, OnlyPixelUnitsAndMemoryDevices) {
    EXPECT_EQ(DevOpenDC(0, 2, "*", 0, nullptr, 0), 0u);
    const HDC hdc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
    const SIZEL size{1, 1};
    // The unit here is not PU_PELS, so no space is made. The device stays free, which lets the
    // next call succeed with it.
    EXPECT_EQ(GpiCreatePS(0, hdc, &size, 0x0010 | GPIA_ASSOC), 0u);
    const HPS hps = GpiCreatePS(0, hdc, &size, PU_PELS | GPIA_ASSOC);
    EXPECT_NE(hps, 0u);
    EXPECT_EQ(GpiCreatePS(0, hdc, &size, PU_PELS | GPIA_ASSOC), 0u);  // already associated
    // The space goes first, then the device it is associated with.
    GpiDestroyPS(hps);
    DevCloseDC(hdc);
}

// A resource module holding bitmap 7: a red pixel top left and bottom right on white.
class ResourceModule : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = temp_.Path("bitmap.lng");
        // The stream is a temporary that ends with this statement, so the file is written and
        // closed before DosLoadModule reads it.
        std::ofstream(path_) << "BITMAP 7 3 2\n"
                                "    COLOUR \"r\" #FF0000\n"
                                "    COLOUR \".\" #FFFFFF\n"
                                "    ROW \"r..\"\n"
                                "    ROW \"..r\"\n"
                                "END\n";
        ASSERT_EQ(DosLoadModule(nullptr, 0, path_.c_str(), &module_), NO_ERROR);
    }
    // This also runs when SetUp failed. The handle is then null, which DosFreeModule refuses
    // without harm to the program's own resources.
    void TearDown() override {
        DosFreeModule(module_);
    }
    TempDir temp_;
    std::filesystem::path path_;
    HMODULE module_ = 0;
};

TEST_F(ResourceModule, LoadsTheBitmapInItsOwnSizeTopRowUp) {
    MemoryBitmap bm(1, 1);
    // A width and height of 0 ask for the picture's own size.
    const HBITMAP hbm = GpiLoadBitmap(bm.ps(), module_, 7, 0, 0);
    ASSERT_NE(hbm, 0u);
    BITMAPINFOHEADER2 info{};
    info.cbFix = sizeof info;
    GpiQueryBitmapInfoHeader(hbm, &info);
    EXPECT_EQ(info.cx, 3u);
    EXPECT_EQ(info.cy, 2u);
    // The text lists the top row first, while y counts from the bottom: the r of the first row is
    // at (0,1) and the r of the second at (2,0).
    EXPECT_EQ(pmtest::PelOfBitmap(hbm, 0, 1), 0xFF0000u);
    EXPECT_EQ(pmtest::PelOfBitmap(hbm, 2, 0), 0xFF0000u);
    EXPECT_EQ(pmtest::PelOfBitmap(hbm, 0, 0), kWhite);
    GpiDeleteBitmap(hbm);
}

TEST_F(ResourceModule, StretchesOrRefuses) {
    MemoryBitmap bm(1, 1);
    // Six by four is twice the picture's size, so every pixel becomes a block of two by two. The
    // red one at the top left covers columns 0 and 1 of rows 2 and 3; (1,2) is its inner corner
    // and (2,2) already belongs to the white neighbour.
    const HBITMAP hbm = GpiLoadBitmap(bm.ps(), module_, 7, 6, 4);
    ASSERT_NE(hbm, 0u);
    EXPECT_EQ(pmtest::PelOfBitmap(hbm, 1, 2), 0xFF0000u);
    EXPECT_EQ(pmtest::PelOfBitmap(hbm, 2, 2), kWhite);
    GpiDeleteBitmap(hbm);
    EXPECT_EQ(GpiLoadBitmap(bm.ps(), module_, 8, 0, 0), 0u);
    EXPECT_EQ(pm::detail::TakeLastError(), PMERR_RESOURCE_NOT_FOUND);
    // A requested size is checked like that of a new bitmap: too many pixels or a negative side
    // gives no handle.
    EXPECT_EQ(GpiLoadBitmap(bm.ps(), module_, 7, 100000, 100000), 0u);
    EXPECT_EQ(GpiLoadBitmap(bm.ps(), module_, 7, -3, 2), 0u);
}

}  // namespace
}  // namespace gpitest
