// The images behind bitmap handles, for the window layer's menus, tool bar and pointers.
#pragma once

#include <QImage>

#include "pm/pmdef.h"

namespace pm::detail {

// The bitmap's pixels (Format_RGB32, top row first); null for a bad handle.
const QImage* BitmapImage(HBITMAP hbm);

// Whether a bitmap of cx by cy pixels is allowed: both positive, at most 256 MiB of pixels.
bool BitmapSizeAllowed(long long cx, long long cy);

// A new bitmap holding a copy of image (converted to 32 bits, alpha dropped); 0 when the image
// is empty or beyond the bitmap limit. Released with GpiDeleteBitmap.
HBITMAP CreateBitmapFromImage(const QImage& image);

}  // namespace pm::detail
