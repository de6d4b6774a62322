// Bitmaps: 32-bit images behind handles, their selection into memory presentation spaces.
#include <QImage>

#include "pm/gpi/detail/bitmap.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/objects.h"

using namespace pm::detail;

namespace {

constexpr ULONG kHeaderCore = 16;  // cbFix up to cBitCount

bool KnownBitCount(USHORT bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

HBITMAP AddImage(QImage image) {
    if (image.isNull()) {
        SetLastError(PMERR_INSUFFICIENT_MEMORY);
        return 0;
    }
    auto bitmap = std::make_unique<Bitmap>();
    bitmap->image = std::move(image);
    return AddBitmap(std::move(bitmap));
}

}  // namespace

namespace pm::detail {

bool BitmapSizeAllowed(long long cx, long long cy) {
    constexpr long long kMaxPixels = GPI_BITMAP_MAX_BYTES / 4;
    return cx > 0 && cy > 0 && cx <= kMaxPixels && cy <= kMaxPixels / cx;
}

const QImage* BitmapImage(HBITMAP hbm) {
    const Bitmap* bitmap = FindBitmap(hbm);
    return bitmap != nullptr ? &bitmap->image : nullptr;
}

HBITMAP CreateBitmapFromImage(const QImage& image) {
    if (!BitmapSizeAllowed(image.width(), image.height())) {
        SetLastError(PMERR_INV_BITMAP_DIMENSION);
        return 0;
    }
    QImage copy = image.convertToFormat(QImage::Format_RGB32);
    return AddImage(std::move(copy));
}

}  // namespace pm::detail

HBITMAP GpiCreateBitmap(HPS hps, const BITMAPINFOHEADER2* pbmpNew, ULONG flOptions, const BYTE*,
                        const BITMAPINFO2*) {
    if (ValidPS(hps) == nullptr) return 0;
    if (pbmpNew == nullptr || pbmpNew->cbFix < kHeaderCore || pbmpNew->cPlanes != 1 ||
        !KnownBitCount(pbmpNew->cBitCount) || (flOptions & CBM_INIT) != 0) {
        SetLastError(PMERR_INV_PARAMETER);
        return 0;
    }
    if (!BitmapSizeAllowed(pbmpNew->cx, pbmpNew->cy)) {
        SetLastError(PMERR_INV_BITMAP_DIMENSION);
        return 0;
    }
    QImage image(static_cast<int>(pbmpNew->cx), static_cast<int>(pbmpNew->cy), QImage::Format_RGB32);
    if (!image.isNull()) image.fill(0xFF000000u);
    return AddImage(std::move(image));
}

BOOL GpiDeleteBitmap(HBITMAP hbm) {
    const Bitmap* bitmap = FindBitmap(hbm);
    if (bitmap == nullptr || bitmap->selectedInto != 0) {
        SetLastError(bitmap == nullptr ? PMERR_INV_HBITMAP : PMERR_BITMAP_IS_SELECTED);
        return FALSE;
    }
    RemoveBitmap(hbm);
    return TRUE;
}

HBITMAP GpiSetBitmap(HPS hps, HBITMAP hbm) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return HBM_ERROR;
    if (ps->ownsDc || FindDC(ps->dc) == nullptr) {
        SetLastError(PMERR_INV_HPS);
        return HBM_ERROR;
    }
    Bitmap* next = nullptr;
    if (hbm != 0) {
        next = FindBitmap(hbm);
        if (next == nullptr || (next->selectedInto != 0 && next->selectedInto != hps)) {
            SetLastError(next == nullptr ? PMERR_INV_HBITMAP : PMERR_BITMAP_IS_SELECTED);
            return HBM_ERROR;
        }
    }
    const HBITMAP previous = ps->bitmap;
    if (Bitmap* old = FindBitmap(previous)) old->selectedInto = 0;
    ps->bitmap = hbm;
    if (next != nullptr) next->selectedInto = hps;
    return previous;
}

BOOL GpiQueryDeviceBitmapFormats(HPS hps, LONG lCount, LONG* alArray) {
    if (ValidPS(hps) == nullptr) return FALSE;
    if (lCount < 2 || alArray == nullptr) {
        SetLastError(PMERR_INV_LENGTH_OR_COUNT);
        return FALSE;
    }
    for (LONG i = 0; i < lCount; ++i) alArray[i] = 0;
    alArray[0] = 1;
    alArray[1] = 32;
    return TRUE;
}

BOOL GpiQueryBitmapInfoHeader(HBITMAP hbm, BITMAPINFOHEADER2* pbmpData) {
    const Bitmap* bitmap = FindBitmap(hbm);
    if (bitmap == nullptr) {
        SetLastError(PMERR_INV_HBITMAP);
        return FALSE;
    }
    if (pbmpData == nullptr || pbmpData->cbFix < kHeaderCore) {
        SetLastError(PMERR_INV_PARAMETER);
        return FALSE;
    }
    pbmpData->cx = static_cast<ULONG>(bitmap->image.width());
    pbmpData->cy = static_cast<ULONG>(bitmap->image.height());
    pbmpData->cPlanes = 1;
    pbmpData->cBitCount = 32;
    return TRUE;
}
