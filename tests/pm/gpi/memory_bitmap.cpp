// A small memory bitmap with its device context and presentation space, for pixel tests.
#include "tests/pm/gpi/memory_bitmap.h"

#include <gtest/gtest.h>

namespace gpitest {

MemoryBitmap::MemoryBitmap(LONG cx, LONG cy) : cx_(cx), cy_(cy), picture_(cx, cy) {
    EXPECT_TRUE(picture_.Ready());
    Clear();
}

void MemoryBitmap::Clear(LONG color) {
    // A bitmap of its own, so the space's clipping stays out of it.
    HDC hdc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
    const SIZEL size{cx_, cy_};
    HPS other = GpiCreatePS(0, hdc, &size, PU_PELS | GPIA_ASSOC);
    const HBITMAP previous = GpiSetBitmap(ps(), 0);
    GpiSetBitmap(other, bitmap());
    const RECTL all{0, 0, cx_, cy_};
    WinFillRect(other, &all, color);
    GpiSetBitmap(other, 0);
    GpiDestroyPS(other);
    DevCloseDC(hdc);
    GpiSetBitmap(ps(), previous);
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
