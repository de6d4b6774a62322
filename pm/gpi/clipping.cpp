// Viewing limits and clip rectangles of a presentation space.
#include <algorithm>

#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/objects.h"

using namespace pm::detail;

namespace {

// Every coordinate is kept within this range, so region arithmetic cannot overflow.
constexpr LONG kFar = 1 << 29;

LONG Bound(long long v) { return static_cast<LONG>(std::clamp<long long>(v, -kFar, kFar)); }

QRegion RegionOf(const Box& b) {
    return b.Empty() ? QRegion() : QRegion(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
}

Box HalfOpen(const RECTL& r) { return Box{Bound(r.xLeft), Bound(r.yBottom), Bound(r.xRight), Bound(r.yTop)}; }

LONG Complexity(const QRegion& region) {
    if (region.isEmpty()) return RGN_NULL;
    return region.rectCount() == 1 ? RGN_RECT : RGN_COMPLEX;
}

LONG ChangeClip(HPS hps, const RECTL* prcl, bool exclude) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return RGN_ERROR;
    if (prcl == nullptr) {
        SetLastError(PMERR_INV_PARAMETER);
        return RGN_ERROR;
    }
    const QRegion rect = RegionOf(HalfOpen(*prcl));
    QRegion region = ps->clipRegion.value_or(QRegion(-kFar, -kFar, 2 * kFar, 2 * kFar));
    region = exclude ? region.subtracted(rect) : region.intersected(rect);
    ps->clipRegion = region;
    ps->clipDirty = true;
    return Complexity(region);
}

}  // namespace

BOOL GpiSetViewingLimits(HPS hps, const RECTL* prclLimits) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (prclLimits == nullptr) {
        ps->viewingLimits.reset();
    } else {
        const RECTL& r = *prclLimits;
        ps->viewingLimits = Box{Bound(r.xLeft), Bound(r.yBottom), Bound(r.xRight + 1LL), Bound(r.yTop + 1LL)};
    }
    ps->clipDirty = true;
    return TRUE;
}

LONG GpiIntersectClipRectangle(HPS hps, const RECTL* prclRectangle) {
    return ChangeClip(hps, prclRectangle, false);
}

LONG GpiExcludeClipRectangle(HPS hps, const RECTL* prclRectangle) {
    return ChangeClip(hps, prclRectangle, true);
}
