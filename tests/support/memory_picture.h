// A memory device context, a presentation space and a 32-bit bitmap of a given size selected
// into it, as the grid keeps its picture; for pixel tests and benchmarks.
#pragma once

#include "pm/gpi/pmgpi.h"

class MemoryPicture {
public:
    MemoryPicture(LONG cx, LONG cy) {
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
        selected_ = hbm_ != 0 && GpiSetBitmap(hps_, hbm_) == 0;
    }
    ~MemoryPicture() {
        GpiSetBitmap(hps_, 0);
        GpiDeleteBitmap(hbm_);
        GpiDestroyPS(hps_);
        DevCloseDC(hdc_);
    }
    MemoryPicture(const MemoryPicture&) = delete;
    MemoryPicture& operator=(const MemoryPicture&) = delete;

    // Whether every step worked.
    bool Ready() const { return hdc_ != 0 && hps_ != 0 && selected_; }
    HPS ps() const { return hps_; }
    HBITMAP bitmap() const { return hbm_; }

private:
    HDC hdc_ = 0;
    HPS hps_ = 0;
    HBITMAP hbm_ = 0;
    bool selected_ = false;
};
