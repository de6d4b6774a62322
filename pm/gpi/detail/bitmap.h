// The images behind bitmap handles, for the window layer's menus, tool bar and pointers.
#pragma once

#include <QImage>

#include "pm/pmdef.h"

namespace pm::detail {

// The bitmap's pixels (Format_RGB32, top row first); null for a bad handle.
const QImage* BitmapImage(HBITMAP hbm);

// A new bitmap holding a copy of image (converted to 32 bits, alpha dropped); 0 when the image
// is empty or beyond the bitmap limit. Released with GpiDeleteBitmap.
HBITMAP CreateBitmapFromImage(const QImage& image);

}  // namespace pm::detail
