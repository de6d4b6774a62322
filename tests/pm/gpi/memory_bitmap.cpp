// A small memory bitmap with its device context and presentation space, for pixel tests.
#include "tests/pm/gpi/memory_bitmap.h"

#include <gtest/gtest.h>

namespace gpitest {

MemoryBitmap::MemoryBitmap(LONG cx, LONG cy) : cx_(cx), cy_(cy) {
    hdc_ = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
    const SIZEL size{cx, cy};
    hps_ = GpiCreatePS(0, hdc_, &size, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    BITMAPINFOHEADER2 header{};
    header.cbFix = sizeof header;
    header.cx = static_cast<ULONG>(cx);
    header.cy = static_cast<ULONG>(cy);
    header.cPlanes = 1;
    header.cBitCount = 32;
    hbm_ = GpiCreateBitmap(hps_, &header, 0, nullptr, nullptr);
    EXPECT_NE(hdc_, 0u);
    EXPECT_NE(hps_, 0u);
    EXPECT_NE(hbm_, 0u);
    EXPECT_EQ(GpiSetBitmap(hps_, hbm_), 0u);
    Clear();
}

MemoryBitmap::~MemoryBitmap() {
    GpiSetBitmap(hps_, 0);
    GpiDeleteBitmap(hbm_);
    GpiDestroyPS(hps_);
    DevCloseDC(hdc_);
}

void MemoryBitmap::Clear(LONG color) {
    // A bitmap of its own, so the space's clipping stays out of it.
    HDC hdc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
    const SIZEL size{cx_, cy_};
    HPS other = GpiCreatePS(0, hdc, &size, PU_PELS | GPIA_ASSOC);
    const HBITMAP previous = GpiSetBitmap(hps_, 0);
    GpiSetBitmap(other, hbm_);
    const RECTL all{0, 0, cx_, cy_};
    WinFillRect(other, &all, color);
    GpiSetBitmap(other, 0);
    GpiDestroyPS(other);
    DevCloseDC(hdc);
    GpiSetBitmap(hps_, previous);
}

std::vector<std::string> MemoryBitmap::Picture() const {
    std::vector<std::string> rows;
    for (LONG y = cy_ - 1; y >= 0; --y) {
        std::string row;
        for (LONG x = 0; x < cx_; ++x) {
            const ULONG pel = Pel(x, y);
            row += pel == kWhite ? '.' : pel == kBlack ? '#' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<POINTL> MemoryBitmap::PelsOf(ULONG rgb) const {
    std::vector<POINTL> pels;
    for (LONG y = 0; y < cy_; ++y) {
        for (LONG x = 0; x < cx_; ++x) {
            if (Pel(x, y) == rgb) pels.push_back(POINTL{x, y});
        }
    }
    return pels;
}

void Line(HPS hps, POINTL from, POINTL to) {
    GpiMove(hps, &from);
    GpiLine(hps, &to);
}

void Box(HPS hps, LONG control, POINTL a, POINTL b) {
    GpiMove(hps, &a);
    GpiBox(hps, control, &b, 0, 0);
}

}  // namespace gpitest
