// Lines, boxes, full arcs and rectangle fills, pixel exact.
#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "pm/gpi/detail/colors.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/objects.h"
#include "pm/gpi/detail/raster.h"

using namespace pm::detail;

namespace {

// Pixel patterns of the line types, '1' on, repeated from the first pixel of each line.
std::string_view PatternOf(LONG lineType) {
    switch (lineType) {
    case LINETYPE_DOT:
    case LINETYPE_ALTERNATE: return "10";
    case LINETYPE_SHORTDASH: return "11110000";
    case LINETYPE_DASHDOT: return "11111100100";
    case LINETYPE_DOUBLEDOT: return "101000";
    case LINETYPE_LONGDASH: return "111111110000";
    case LINETYPE_DASHDOUBLEDOT: return "11111100100100";
    case LINETYPE_INVISIBLE: return "0";
    default: return "1";
    }
}

// Arcs larger than this are refused rather than walked.
constexpr long long kMaxRadius = 1 << 16;

bool On(std::string_view pattern, long long step) {
    return pattern[static_cast<std::size_t>(step % static_cast<long long>(pattern.size()))] == '1';
}

// A horizontal or vertical line is a box one (or, thick, two) pixels wide: only its clipped
// part is walked.
void DrawStraightLine(DrawingPass& pass, const PresentationSpace& ps, POINTL from, POINTL to,
                      std::string_view pattern, bool thick) {
    const bool vertical = from.x == to.x && from.y != to.y;
    Box box{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1, std::max(from.y, to.y) + 1};
    if (thick) (vertical ? box.x0 : box.y0) -= 1;
    if (pattern == "1") {
        pass.Fill(box);  // solid: the pass has the line's colour and mix
        return;
    }
    const QRgb colour = ForegroundOf(ps);
    pass.Apply(box, [&](LONG x, LONG y, QRgb pixel) {
        const long long step = vertical ? std::llabs(static_cast<long long>(y) - from.y)
                                        : std::llabs(static_cast<long long>(x) - from.x);
        return On(pattern, step) ? ApplyMix(ps.mix, colour, pixel) : pixel;
    });
}

void DrawLine(PresentationSpace& ps, POINTL from, POINTL to) {
    DrawingPass pass(ps, ForegroundOf(ps), ps.mix);
    const std::string_view pattern = PatternOf(ps.lineType);
    const bool thick = ps.lineWidth > LINEWIDTH_NORMAL;
    if (from.x == to.x || from.y == to.y) {
        DrawStraightLine(pass, ps, from, to, pattern, thick);
        return;
    }
    const long long dx = std::llabs(static_cast<long long>(to.x) - from.x);
    const long long dy = std::llabs(static_cast<long long>(to.y) - from.y);
    const bool steep = dy > dx;
    const LONG sx = to.x >= from.x ? 1 : -1;
    const LONG sy = to.y >= from.y ? 1 : -1;
    const long long steps = std::max(dx, dy);
    long long error = steps / 2;
    LONG x = from.x;
    LONG y = from.y;
    for (long long i = 0; i <= steps; ++i) {
        if (On(pattern, i)) {
            pass.Plot(x, y);
            if (thick) pass.Plot(steep ? x - 1 : x, steep ? y : y - 1);
        }
        // Bresenham: one step along the longer axis, a step along the shorter when due.
        error -= steep ? dx : dy;
        const bool minorStep = error < 0;
        if (minorStep) error += steps;
        if (steep) {
            y += sy;
            if (minorStep) x += sx;
        } else {
            x += sx;
            if (minorStep) y += sy;
        }
    }
}

// The first-quadrant outline of an ellipse with half axes a and b, from (0, b) to (a, 0).
std::vector<std::pair<LONG, LONG>> QuadrantOf(long long a, long long b) {
    std::vector<std::pair<LONG, LONG>> points;
    if (a == b) {
        // Midpoint circle, one octant mirrored across the diagonal.
        long long x = 0, y = a, d = 1 - a;
        while (x <= y) {
            points.emplace_back(x, y);
            points.emplace_back(y, x);
            ++x;
            if (d < 0) {
                d += 2 * x + 1;
            } else {
                --y;
                d += 2 * (x - y) + 1;
            }
        }
        return points;
    }
    // Midpoint ellipse in two regions, in integer arithmetic scaled by 4.
    const long long a2 = a * a, b2 = b * b;
    long long x = 0, y = b;
    long long d = 4 * b2 - 4 * a2 * b + a2;
    while (b2 * x <= a2 * y) {
        points.emplace_back(x, y);
        if (d >= 0) {
            d += 8 * a2 * (1 - y);
            --y;
        }
        d += 4 * b2 * (2 * x + 3);
        ++x;
    }
    d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
    while (y >= 0) {
        points.emplace_back(x, y);
        if (d <= 0) {
            d += 8 * b2 * (x + 1);
            ++x;
        }
        d += 4 * a2 * (3 - 2 * y);
        --y;
    }
    return points;
}

// The whole outline around the centre, every pixel once.
std::vector<std::pair<LONG, LONG>> EllipseOutline(POINTL centre, long long a, long long b) {
    std::vector<std::pair<LONG, LONG>> outline;
    for (const auto& [x, y] : QuadrantOf(a, b)) {
        for (const LONG mx : {x, -x}) {
            for (const LONG my : {y, -y}) outline.emplace_back(centre.x + mx, centre.y + my);
        }
    }
    std::sort(outline.begin(), outline.end());
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    return outline;
}

void FillOutline(DrawingPass& pass, const std::vector<std::pair<LONG, LONG>>& outline) {
    // Sorted by x then y: fill each column between its lowest and highest outline pixel.
    for (std::size_t i = 0; i < outline.size();) {
        std::size_t j = i;
        while (j + 1 < outline.size() && outline[j + 1].first == outline[i].first) ++j;
        pass.Fill(Box{outline[i].first, outline[i].second, outline[i].first + 1, outline[j].second + 1});
        i = j + 1;
    }
}

bool ValidControl(LONG lControl) { return lControl >= DRO_FILL && lControl <= DRO_OUTLINEFILL; }

}  // namespace

LONG GpiLine(HPS hps, const POINTL* pptlEndPoint) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return GPI_ERROR;
    if (pptlEndPoint == nullptr) return Fail(PMERR_INV_COORDINATE);
    DrawLine(*ps, ps->position, *pptlEndPoint);
    ps->position = *pptlEndPoint;
    return GPI_OK;
}

LONG GpiBox(HPS hps, LONG lControl, const POINTL* pptlPoint, LONG lHRound, LONG lVRound) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return GPI_ERROR;
    if (pptlPoint == nullptr) return Fail(PMERR_INV_COORDINATE);
    if (!ValidControl(lControl) || lHRound != 0 || lVRound != 0) return Fail(PMERR_INV_PARAMETER);
    const LONG x0 = std::min(ps->position.x, pptlPoint->x), x1 = std::max(ps->position.x, pptlPoint->x);
    const LONG y0 = std::min(ps->position.y, pptlPoint->y), y1 = std::max(ps->position.y, pptlPoint->y);
    DrawingPass pass(*ps, ForegroundOf(*ps), ps->mix);
    if (lControl != DRO_OUTLINE || x1 - x0 < 2 || y1 - y0 < 2) {
        pass.Fill(Box{x0, y0, x1 + 1, y1 + 1});
        return GPI_OK;
    }
    pass.Fill(Box{x0, y0, x1 + 1, y0 + 1});
    pass.Fill(Box{x0, y1, x1 + 1, y1 + 1});
    pass.Fill(Box{x0, y0 + 1, x0 + 1, y1});
    pass.Fill(Box{x1, y0 + 1, x1 + 1, y1});
    return GPI_OK;
}

LONG GpiFullArc(HPS hps, LONG lControl, FIXED fxMultiplier) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return GPI_ERROR;
    if (!ValidControl(lControl) || fxMultiplier < 0) return Fail(PMERR_INV_PARAMETER);
    const auto halfAxis = [fxMultiplier](LONG p) {
        return (std::llabs(static_cast<long long>(p)) * fxMultiplier + 0x8000) >> 16;
    };
    const long long a = halfAxis(ps->arcParams.lP);
    const long long b = halfAxis(ps->arcParams.lQ);
    if (a > kMaxRadius || b > kMaxRadius) return Fail(PMERR_INV_PARAMETER);
    const auto outline = EllipseOutline(ps->position, a, b);
    DrawingPass pass(*ps, ForegroundOf(*ps), ps->mix);
    if (lControl == DRO_OUTLINE) {
        for (const auto& [x, y] : outline) pass.Plot(x, y);
    } else {
        FillOutline(pass, outline);
    }
    return GPI_OK;
}

BOOL WinFillRect(HPS hps, const RECTL* prcl, LONG lColor) {
    PresentationSpace* ps = ValidPS(hps);
    if (ps == nullptr) return FALSE;
    const auto colour = RgbOfIndex(lColor);
    if (prcl == nullptr || !colour) {
        SetLastError(prcl == nullptr ? PMERR_INV_PARAMETER : PMERR_INV_COLOR_ATTR);
        return FALSE;
    }
    DrawingPass pass(*ps, *colour, FM_OVERPAINT);
    pass.Fill(Box{prcl->xLeft, prcl->yBottom, prcl->xRight, prcl->yTop});
    return TRUE;
}
