// Presentation spaces: creation, association with a device, and the drawing attributes.
#include "pm/gpi/detail/application.h"
#include "pm/gpi/detail/colors.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/objects.h"
#include "pm/gpi/detail/raster.h"
#include "pm/gpi/detail/surface.h"

using namespace pm::detail;

namespace {

constexpr ULONG kUnitsMask = 0x001C;

// A memory device free for a new association, or null with the error set.
DeviceContext* FreeMemoryDC(HDC hdc) {
    DeviceContext* dc = FindDC(hdc);
    if (dc == nullptr || dc->kind != DeviceKind::Memory || dc->associated != 0) {
        SetLastError(PMERR_INV_HDC);
        return nullptr;
    }
    return dc;
}

}  // namespace

HPS GpiCreatePS(HAB, HDC hdc, const SIZEL*, ULONG flOptions) {
    if ((flOptions & kUnitsMask) != PU_PELS) {
        SetLastError(PMERR_INV_OR_INCOMPAT_OPTIONS);
        return GPI_ERROR;
    }
    DeviceContext* dc = nullptr;
    if ((flOptions & GPIA_ASSOC) != 0 && (dc = FreeMemoryDC(hdc)) == nullptr) return GPI_ERROR;
    if (!EnsureApplication()) return Fail(PMERR_NO_DISPLAY);
    const HPS hps = AddPS(std::make_unique<PresentationSpace>());
    if (dc != nullptr) {
        dc->associated = hps;
        FindPS(hps)->dc = hdc;
    }
    return hps;
}

BOOL GpiDestroyPS(HPS hps) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    FlushSurfaceChanges(hps);
    const HDC own = ps->ownsDc ? ps->dc : 0;
    DetachDevice(*ps);
    RemoveDC(own);
    RemovePS(hps);
    return TRUE;
}

BOOL GpiAssociate(HPS hps, HDC hdc) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (ps->ownsDc) return Fail(PMERR_INV_HPS);
    if (hdc == 0) {
        DetachDevice(*ps);
        return TRUE;
    }
    if (ps->dc != 0) return Fail(PMERR_INV_HPS);
    DeviceContext* dc = FreeMemoryDC(hdc);
    if (dc == nullptr) return FALSE;
    dc->associated = hps;
    ps->dc = hdc;
    return TRUE;
}

HDC GpiQueryDevice(HPS hps) {
    const PresentationSpace* ps = ValidPS(hps);
    return ps != nullptr ? ps->dc : 0;
}

BOOL GpiSetColor(HPS hps, LONG lColor) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (!RgbOfIndex(lColor)) return Fail(PMERR_INV_COLOR_ATTR);
    ps->color = lColor;
    return TRUE;
}

LONG GpiQueryColor(HPS hps) {
    const PresentationSpace* ps = ValidPS(hps);
    return ps != nullptr ? ps->color : CLR_FALSE;
}

BOOL GpiSetBackColor(HPS hps, LONG lColor) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (!RgbOfIndex(lColor)) return Fail(PMERR_INV_COLOR_ATTR);
    ps->backColor = lColor;
    return TRUE;
}

LONG GpiQueryBackColor(HPS hps) {
    const PresentationSpace* ps = ValidPS(hps);
    return ps != nullptr ? ps->backColor : CLR_FALSE;
}

BOOL GpiSetMix(HPS hps, LONG lMixMode) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (!IsValidMix(lMixMode)) return Fail(PMERR_INV_MIX_ATTR);
    ps->mix = lMixMode;
    return TRUE;
}

LONG GpiQueryMix(HPS hps) {
    const PresentationSpace* ps = ValidPS(hps);
    return ps != nullptr ? ps->mix : FM_ERROR;
}

BOOL GpiSetLineType(HPS hps, LONG lLineType) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (lLineType < LINETYPE_DEFAULT || lLineType > LINETYPE_ALTERNATE) return Fail(PMERR_INV_LINE_TYPE_ATTR);
    ps->lineType = lLineType;
    return TRUE;
}

LONG GpiQueryLineType(HPS hps) {
    const PresentationSpace* ps = ValidPS(hps);
    return ps != nullptr ? ps->lineType : GPI_ALTERROR;
}

BOOL GpiSetLineWidth(HPS hps, FIXED fxLineWidth) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (fxLineWidth < 0) return Fail(PMERR_INV_LINE_WIDTH_ATTR);
    ps->lineWidth = fxLineWidth;
    return TRUE;
}

FIXED GpiQueryLineWidth(HPS hps) {
    const PresentationSpace* ps = ValidPS(hps);
    return ps != nullptr ? ps->lineWidth : GPI_ALTERROR;
}

BOOL GpiMove(HPS hps, const POINTL* pptlPoint) { return GpiSetCurrentPosition(hps, pptlPoint); }

BOOL GpiSetCurrentPosition(HPS hps, const POINTL* pptlPoint) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (pptlPoint == nullptr) return Fail(PMERR_INV_COORDINATE);
    ps->position = *pptlPoint;
    return TRUE;
}

BOOL GpiQueryCurrentPosition(HPS hps, POINTL* pptlPoint) {
    const PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (pptlPoint == nullptr) return Fail(PMERR_INV_COORDINATE);
    *pptlPoint = ps->position;
    return TRUE;
}

BOOL GpiSetArcParams(HPS hps, const ARCPARAMS* parcpArcParams) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (parcpArcParams == nullptr || parcpArcParams->lR != 0 || parcpArcParams->lS != 0) {
        return Fail(PMERR_INV_PARAMETER);
    }
    ps->arcParams = *parcpArcParams;
    return TRUE;
}

BOOL GpiQueryArcParams(HPS hps, ARCPARAMS* parcpArcParams) {
    const PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (parcpArcParams == nullptr) return Fail(PMERR_INV_PARAMETER);
    *parcpArcParams = ps->arcParams;
    return TRUE;
}
