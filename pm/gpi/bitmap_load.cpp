// Bitmaps from resources: the decoded pictures of a module, in their own size or stretched.
#include <cstring>

#include "pm/dos/resources.h"
#include "pm/gpi/detail/bitmap.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/objects.h"

using namespace pm::detail;

HBITMAP GpiLoadBitmap(HPS hps, HMODULE hmod, ULONG idBitmap, LONG lWidth, LONG lHeight) {
    if (ValidPS(hps) == nullptr) return 0;
    const pm::res::Bitmap* picture = pm::res::FindBitmap(hmod, idBitmap);
    if (picture == nullptr) {
        SetLastError(PMERR_RESOURCE_NOT_FOUND);
        return 0;
    }
    const bool stretched = lWidth != 0 || lHeight != 0;
    if (stretched && !BitmapSizeAllowed(lWidth, lHeight)) {
        SetLastError(PMERR_INV_BITMAP_DIMENSION);
        return 0;
    }
    // The decoded pixels are 0xAARRGGBB with the top row first, as a QImage holds them.
    QImage image(picture->cx, picture->cy, QImage::Format_RGB32);
    if (image.isNull()) {
        SetLastError(PMERR_INSUFFICIENT_MEMORY);
        return 0;
    }
    for (LONG row = 0; row < picture->cy; ++row) {
        std::memcpy(image.scanLine(row), &picture->pixels[static_cast<std::size_t>(row) * picture->cx],
                    static_cast<std::size_t>(picture->cx) * sizeof(QRgb));
    }
    if (stretched) image = image.scaled(lWidth, lHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return CreateBitmapFromImage(image);
}
