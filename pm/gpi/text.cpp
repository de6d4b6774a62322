// Text: drawing at a baseline point without antialiasing, text boxes and font metrics.
#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

#include "pm/gpi/detail/current_font.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/raster.h"

using namespace pm::detail;

namespace {

constexpr LONG kMaxTextLength = 4096;
// Coordinates of drawn pixels are kept within this, so no sum can overflow.
constexpr long long kFar = 1 << 29;

bool ValidText(LONG count, PCH text) {
    if (count < 0 || count > kMaxTextLength || (count > 0 && text == nullptr)) {
        SetLastError(PMERR_INV_LENGTH_OR_COUNT);
        return false;
    }
    return true;
}

LONG Bounded(long long v) { return static_cast<LONG>(std::clamp(v, -kFar, kFar)); }

struct PlacedSpan {
    LONG y, x0, x1;
};

// Characters whose pixels overlap are merged first, so that a mix such as inversion still
// touches every covered pixel once.
void DrawOverlapping(DrawingPass& pass, std::vector<PlacedSpan>& spans) {
    std::sort(spans.begin(), spans.end(),
              [](const PlacedSpan& a, const PlacedSpan& b) { return std::tie(a.y, a.x0) < std::tie(b.y, b.x0); });
    for (std::size_t i = 0; i < spans.size();) {
        PlacedSpan run = spans[i++];
        while (i < spans.size() && spans[i].y == run.y && spans[i].x0 <= run.x1) run.x1 = std::max(run.x1, spans[i++].x1);
        pass.Span(run.y, run.x0, run.x1);
    }
}

// Answers where the text ends.
LONG DrawText(PresentationSpace& ps, RasterFont& font, POINTL at, const char* text, LONG count) {
    DrawingPass pass(ps, ForegroundOf(ps), ps.mix);
    bool overlapping = false;
    long long pen = at.x, inkEnd = -kFar;
    for (LONG i = 0; i < count; ++i) {
        const Glyph& glyph = font.GlyphOf(static_cast<unsigned char>(text[i]));
        if (glyph.inkLeft < glyph.inkRight) {
            overlapping = overlapping || pen + glyph.inkLeft < inkEnd;
            inkEnd = std::max(inkEnd, pen + glyph.inkRight);
        }
        pen += glyph.advance;
    }
    std::vector<PlacedSpan> merged;
    pen = at.x;
    for (LONG i = 0; i < count; ++i) {
        const Glyph& glyph = font.GlyphOf(static_cast<unsigned char>(text[i]));
        for (const GlyphSpan& span : glyph.spans) {
            const PlacedSpan placed{Bounded(static_cast<long long>(at.y) + span.dy), Bounded(pen + span.x0),
                                    Bounded(pen + span.x1)};
            if (overlapping) {
                merged.push_back(placed);
            } else {
                pass.Span(placed.y, placed.x0, placed.x1);
            }
        }
        pen += glyph.advance;
    }
    if (overlapping) DrawOverlapping(pass, merged);
    return Bounded(pen);
}

}  // namespace

LONG GpiCharStringAt(HPS hps, const POINTL* pptlPoint, LONG lCount, PCH pchString) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return GPI_ERROR;
    if (pptlPoint == nullptr) {
        SetLastError(PMERR_INV_COORDINATE);
        return GPI_ERROR;
    }
    if (!ValidText(lCount, pchString)) return GPI_ERROR;
    ps->position = POINTL{DrawText(*ps, CurrentFont(*ps), *pptlPoint, pchString, lCount), pptlPoint->y};
    return GPI_OK;
}

BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCH pchString, LONG lCount2, POINTL* aptlPoints) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr || !ValidText(lCount1, pchString)) return FALSE;
    if (lCount2 < 0 || lCount2 > TXTBOX_COUNT || (lCount2 > 0 && aptlPoints == nullptr)) {
        SetLastError(PMERR_INV_LENGTH_OR_COUNT);
        return FALSE;
    }
    RasterFont& font = CurrentFont(*ps);
    const LONG width = font.WidthOf(pchString, lCount1);
    const LONG ascent = font.Metrics().lMaxAscender, descent = font.Metrics().lMaxDescender;
    const POINTL box[TXTBOX_COUNT] = {{0, ascent}, {0, -descent}, {width, ascent}, {width, -descent}, {width, 0}};
    std::copy(box, box + lCount2, aptlPoints);
    return TRUE;
}

BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, FONTMETRICS* pfmMetrics) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    if (lMetricsLength < 0 || (lMetricsLength > 0 && pfmMetrics == nullptr)) {
        SetLastError(PMERR_INV_LENGTH_OR_COUNT);
        return FALSE;
    }
    const FONTMETRICS& fm = CurrentFont(*ps).Metrics();
    if (lMetricsLength > 0) {
        std::memcpy(pfmMetrics, &fm, std::min<std::size_t>(static_cast<std::size_t>(lMetricsLength), sizeof fm));
    }
    return TRUE;
}
