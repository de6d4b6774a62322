// Logical fonts of a presentation space: creation by local identifier, selection, character box.
#include <algorithm>

#include "pm/gpi/detail/current_font.h"
#include "pm/gpi/detail/fonts.h"
#include "pm/gpi/detail/last_error.h"

using namespace pm::detail;

namespace {

constexpr LONG kMaxLcid = 254;
// The face of identifier 0, the default font.
const char* const kDefaultFace = "WarpSans";

bool ValidLcid(LONG lcid) { return lcid >= 1 && lcid <= kMaxLcid; }

// Pixel sizes are kept to this, whatever a record or character box asks.
constexpr long long kMaxPixels = 1024;

int Pixels(FIXED fx) { return static_cast<int>(std::min((static_cast<long long>(fx) + 0x8000) >> 16, kMaxPixels)); }

}  // namespace

namespace pm::detail {

QString CurrentFaceName(const PresentationSpace& ps) {
    const auto it = ps.fonts.find(ps.charSet);
    return it != ps.fonts.end() ? FaceNameOf(it->second) : QLatin1String(kDefaultFace);
}

QFont CurrentFont(const PresentationSpace& ps) {
    const auto it = ps.fonts.find(ps.charSet);
    if (it == ps.fonts.end()) {
        QFont font = FontForFace(QLatin1String(kDefaultFace));
        font.setPixelSize(kDefaultFontPixels);
        return font;
    }
    const FATTRS& attrs = it->second;
    QFont font = StyledFont(attrs);
    const int boxHeight = Pixels(ps.charBox.cy);
    const int boxWidth = Pixels(ps.charBox.cx);
    if ((attrs.fsFontUse & FATTR_FONTUSE_OUTLINE) != 0 && boxHeight > 0) {
        font.setPixelSize(boxHeight);
        // A character box wider or narrower than high stretches the glyphs.
        if (boxWidth > 0 && boxWidth != boxHeight) font.setStretch(std::clamp(boxWidth * 100 / boxHeight, 1, 4000));
    } else {
        font.setPixelSize(attrs.lMaxBaselineExt > 0 ? static_cast<int>(std::min<long long>(attrs.lMaxBaselineExt, kMaxPixels))
                                                    : kDefaultFontPixels);
    }
    return font;
}

}  // namespace pm::detail

LONG GpiCreateLogFont(HPS hps, const char*, LONG lcid, const FATTRS* pfatAttrs) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return GPI_ERROR;
    if (!ValidLcid(lcid) || pfatAttrs == nullptr) return Fail(PMERR_INV_SETID);
    if (ps->charSet == lcid) return Fail(PMERR_SETID_IN_USE);
    ps->fonts[lcid] = *pfatAttrs;
    return FONT_MATCH;
}

BOOL GpiSetCharSet(HPS hps, LONG lcid) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (lcid != LCID_DEFAULT && ps->fonts.count(lcid) == 0) return Fail(PMERR_INV_SETID);
    ps->charSet = lcid;
    return TRUE;
}

LONG GpiQueryCharSet(HPS hps) {
    const PresentationSpace* ps = ValidPS(hps);
    return ps != nullptr ? ps->charSet : GPI_ALTERROR;
}

BOOL GpiDeleteSetId(HPS hps, LONG lcid) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (ps->fonts.count(lcid) == 0) return Fail(PMERR_INV_SETID);
    if (ps->charSet == lcid) return Fail(PMERR_SETID_IN_USE);
    ps->fonts.erase(lcid);
    return TRUE;
}

BOOL GpiSetCharBox(HPS hps, const SIZEF* psizfxBox) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (psizfxBox == nullptr || psizfxBox->cx < 0 || psizfxBox->cy < 0) return Fail(PMERR_INV_PARAMETER);
    ps->charBox = *psizfxBox;
    return TRUE;
}

BOOL GpiQueryCharBox(HPS hps, SIZEF* psizfxSize) {
    const PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (psizfxSize == nullptr) return Fail(PMERR_INV_PARAMETER);
    *psizfxSize = ps->charBox;
    return TRUE;
}
