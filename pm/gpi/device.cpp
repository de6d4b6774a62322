// Device contexts: memory contexts for off-screen bitmaps, and their capabilities.
#include <algorithm>

#include "pm/gpi/detail/application.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/objects.h"

using namespace pm::detail;

namespace {

constexpr LONG kPelsPerMetre = 3780;  // 96 dots per inch

LONG Capability(const DeviceContext& dc, LONG item) {
    const PresentationSpace* ps = FindPS(dc.associated);
    const QImage* target = ps != nullptr ? ps->Target() : nullptr;
    switch (item) {
    case CAPS_WIDTH: return target != nullptr ? target->width() : 0;
    case CAPS_HEIGHT: return target != nullptr ? target->height() : 0;
    case CAPS_VERTICAL_RESOLUTION:
    case CAPS_HORIZONTAL_RESOLUTION: return kPelsPerMetre;
    case CAPS_COLORS: return 1 << 24;
    case CAPS_COLOR_PLANES: return 1;
    case CAPS_COLOR_BITCOUNT: return 32;
    case CAPS_BITMAP_FORMATS: return 1;
    case CAPS_HORIZONTAL_FONT_RES:
    case CAPS_VERTICAL_FONT_RES: return GPI_FONT_RESOLUTION;
    default: return 0;
    }
}

}  // namespace

HDC DevOpenDC(HAB, LONG lType, PCSZ, LONG, PDEVOPENDATA, HDC) {
    if (lType != OD_MEMORY) {
        SetLastError(PMERR_INV_PARAMETER);
        return DEV_ERROR;
    }
    if (!EnsureApplication()) {
        SetLastError(PMERR_NO_DISPLAY);
        return DEV_ERROR;
    }
    return AddDC(std::make_unique<DeviceContext>());
}

LONG DevCloseDC(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || dc->kind != DeviceKind::Memory) {
        SetLastError(PMERR_INV_HDC);
        return DEV_ERROR;
    }
    if (PresentationSpace* ps = FindPS(dc->associated)) DetachDevice(*ps);
    RemoveDC(hdc);
    return DEV_OK;
}

BOOL DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, LONG* alArray) {
    const DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr) {
        SetLastError(PMERR_INV_HDC);
        return FALSE;
    }
    if (lStart < 0 || lCount < 0 || (lCount > 0 && alArray == nullptr)) {
        SetLastError(PMERR_INV_LENGTH_OR_COUNT);
        return FALSE;
    }
    for (LONG i = 0; i < lCount; ++i) alArray[i] = Capability(*dc, lStart + i);
    return TRUE;
}
