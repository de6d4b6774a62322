// Test support: pixels of presentation spaces and bitmaps, colour indices as RGB.
#include "pm/gpi/pmgpitest.h"

#include "pm/gpi/detail/colors.h"
#include "pm/gpi/detail/objects.h"

namespace pmtest {

namespace {

ULONG PelOf(const QImage* image, LONG x, LONG y) {
    if (image == nullptr || x < 0 || y < 0 || x >= image->width() || y >= image->height()) return kNoPel;
    return image->pixel(x, image->height() - 1 - y) & 0x00FFFFFFu;
}

}  // namespace

ULONG PelOfPS(HPS hps, LONG x, LONG y) {
    const pm::detail::PresentationSpace* ps = pm::detail::FindPS(hps);
    return PelOf(ps != nullptr ? ps->Target() : nullptr, x, y);
}

ULONG PelOfBitmap(HBITMAP hbm, LONG x, LONG y) {
    const pm::detail::Bitmap* bitmap = pm::detail::FindBitmap(hbm);
    return PelOf(bitmap != nullptr ? &bitmap->image : nullptr, x, y);
}

ULONG RgbOfIndex(LONG index) {
    const auto rgb = pm::detail::RgbOfIndex(index);
    return rgb ? (*rgb & 0x00FFFFFFu) : kNoPel;
}

}  // namespace pmtest
