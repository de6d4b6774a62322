// A small memory bitmap with its device context and presentation space, for pixel tests.
#pragma once

#include <string>
#include <vector>

#include "pm/gpi/pmgpi.h"
#include "pm/gpi/pmgpitest.h"
#include "tests/support/memory_picture.h"

namespace gpitest {

constexpr ULONG kWhite = 0xFFFFFF;
constexpr ULONG kBlack = 0x000000;

class MemoryBitmap {
public:
    MemoryBitmap(LONG cx, LONG cy);

    HPS ps() const { return picture_.ps(); }
    HBITMAP bitmap() const { return picture_.bitmap(); }
    LONG cx() const { return cx_; }
    LONG cy() const { return cy_; }

    ULONG Pel(LONG x, LONG y) const { return pmtest::PelOfBitmap(bitmap(), x, y); }
    // Fills everything with a colour index, whatever the clipping.
    void Clear(LONG color = CLR_BACKGROUND);
    // Rows from the top, one character per pixel: '.' white, '#' black, '?' anything else.
    std::vector<std::string> Picture() const;
    std::vector<POINTL> PelsOf(ULONG rgb) const;

private:
    LONG cx_, cy_;
    MemoryPicture picture_;
};

// Moves to from and draws a line to to.
void Line(HPS hps, POINTL from, POINTL to);
// Moves to one corner and draws a box to the other.
void Box(HPS hps, LONG control, POINTL a, POINTL b);

}  // namespace gpitest
