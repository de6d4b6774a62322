// Test support of the graphics layer: pixels of presentation spaces and bitmaps as RGB, Qt-free.
#pragma once

#include "pm/pmdef.h"

namespace pmtest {

// 0xRRGGBB of the pixel (x, y), platform coordinates; kNoPel outside the target or for a bad
// handle or a space that has no target.
constexpr ULONG kNoPel = 0xFFFFFFFFu;
ULONG PelOfPS(HPS hps, LONG x, LONG y);
ULONG PelOfBitmap(HBITMAP hbm, LONG x, LONG y);

// 0xRRGGBB a colour index paints with (CLR_*, SYSCLR_*); kNoPel for an unknown index.
ULONG RgbOfIndex(LONG index);

}  // namespace pmtest
