// A small memory bitmap with its device context and presentation space, for pixel tests.
#pragma once

#include <string>
#include <vector>

#include "pm/gpi/pmgpi.h"
#include "pm/gpi/pmgpitest.h"

namespace gpitest {

constexpr ULONG kWhite = 0xFFFFFF;
constexpr ULONG kBlack = 0x000000;

class MemoryBitmap {
public:
    MemoryBitmap(LONG cx, LONG cy);
    ~MemoryBitmap();
    MemoryBitmap(const MemoryBitmap&) = delete;
    MemoryBitmap& operator=(const MemoryBitmap&) = delete;

    HPS ps() const { return hps_; }
    HBITMAP bitmap() const { return hbm_; }
    LONG cx() const { return cx_; }
    LONG cy() const { return cy_; }

    ULONG Pel(LONG x, LONG y) const { return pmtest::PelOfBitmap(hbm_, x, y); }
    // Fills everything with a colour index, whatever the clipping.
    void Clear(LONG color = CLR_BACKGROUND);
    // Rows from the top, one character per pixel: '.' white, '#' black, '?' anything else.
    std::vector<std::string> Picture() const;
    std::vector<POINTL> PelsOf(ULONG rgb) const;

private:
    LONG cx_, cy_;
    HDC hdc_ = 0;
    HPS hps_ = 0;
    HBITMAP hbm_ = 0;
};

// Moves to from and draws a line to to.
void Line(HPS hps, POINTL from, POINTL to);
// Moves to one corner and draws a box to the other.
void Box(HPS hps, LONG control, POINTL a, POINTL b);

}  // namespace gpitest
