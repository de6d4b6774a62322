// The red outline of the hovered cell's row and column, drawn into the window only, and the
// texts of the selection measurement.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "view/cells_window.h"
#include "view/view_host.h"

namespace {

// Where the picture lies in the window, and how window pixels map to picture pixels in the
// parts that scroll differently.
struct THoverGeometry {
    LONG left, bottom, right, top;  // the picture's area, all edges included
    LONG xg, yg;                    // the border lines between clue bands and grid
};

// The first point at or below lo whose picture coordinate (window + offset) is even, so that
// a dotted line drawn from it has its dots where the picture has them.
LONG InPhase(LONG lo, LONG offset) { return lo - (std::labs(lo + offset) % 2); }

void Limit(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1) {
    const RECTL limits{x0, y0, x1, y1};
    GpiSetViewingLimits(hps, &limits);
}

void Line(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1) {
    const POINTL from{x0, y0}, to{x1, y1};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
}

}  // namespace

void TCellsWnd::ShowHover(HWND hwnd, int on) {
    if (!HasPuzzle() || cellPixels <= 0 || hoverOrigin.x == -1) return;
    const LONG C = cellPixels, M = SignWidth(), d = ThickExtra();
    const LONG FR = Puzzle().fixedRows, FC = Puzzle().fixedCols;
    const LONG H = clientRect.yTop;
    const LONG xg = M + ShownBandCols() * C, yg = H - 1 - M - ShownBandRows() * C;
    const LONG wVis = (Puzzle().cols - FC - scrollCol) * C;
    const LONG hVis = (Puzzle().rows - FR - scrollRow) * C;
    const THoverGeometry area{M, yg - hVis, xg + wVis, H - 1 - M, xg, yg};
    const POINTL o = hoverOrigin;
    const LONG rowIndex = hoverCell.row - FR, colIndex = hoverCell.col - FC;
    const HPS hps = WinGetPS(hwnd);

    if (on) {
        // Picture x = window x in the row clues, + scrollCol * C in the grid; picture lines
        // start their dots at x = M and y = 0.
        const LONG gridDx = scrollCol * C - M;
        const LONG bandDy = PictureSize().cy - H - FirstBandRow() * C;  // picture y - window y in the column clues
        const LONG bandDx = FirstBandCol() * C - M;  // picture x - M - window x in the row clues
        const LONG gridDy = (Puzzle().rows - firstVisible.row) * C + 1 - (yg + 1);
        GpiSetLineWidth(hps, d ? LINEWIDTH_THICK : LINEWIDTH_NORMAL);
        const struct {
            LONG y, index;
        } rows[2] = {{o.y + C, rowIndex}, {o.y, rowIndex + 1}};
        for (const auto& line : rows) {
            SetLineStyle(hps, line.index, true);
            Limit(hps, area.left, area.bottom, area.xg - 1, area.top);
            Line(hps, InPhase(area.left, bandDx), line.y, area.right, line.y);
            Limit(hps, area.xg, area.bottom, area.right, area.top);
            Line(hps, InPhase(area.xg, gridDx), line.y, area.right, line.y);
        }
        const struct {
            LONG x, index;
        } cols[2] = {{o.x, colIndex}, {o.x + C, colIndex + 1}};
        for (const auto& line : cols) {
            SetLineStyle(hps, line.index, true);
            Limit(hps, area.left, area.yg + 1, area.right, area.top);
            Line(hps, line.x, InPhase(area.yg + 1, bandDy), line.x, area.top);
            Limit(hps, area.left, area.bottom, area.right, area.yg);
            Line(hps, line.x, InPhase(area.bottom, gridDy), line.x, area.top);
        }
        GpiSetLineWidth(hps, LINEWIDTH_DEFAULT);
    } else {
        // Drawing the lines again in their own style cannot restore where they cross other
        // lines (the picture draws rows over columns); drawing the picture there can.
        PaintWindowPart(hps, RECTL{area.left, o.y + C - d, area.right + 1, std::min(area.top, o.y + C) + 1});
        PaintWindowPart(hps, RECTL{area.left, std::max(area.bottom, o.y - d), area.right + 1, o.y + 1});
        PaintWindowPart(hps, RECTL{std::max(area.left, o.x - d), area.bottom, o.x + 1, area.top + 1});
        PaintWindowPart(hps, RECTL{o.x + C - d, area.bottom, std::min(area.right, o.x + C) + 1, area.top + 1});
    }
    WinReleasePS(hps);
}

void TCellsWnd::ClearHover(HWND hwndClient) {
    if (hoverKind == akGrid) ShowHover(hwndClient, 0);
    hoverCell = TCellPos(-1, -1);
    hoverOrigin = POINTL{-1, -1};
    hoverKind = akNone;
}

void TCellsWnd::HoverMoved(HWND hwnd, TAreaKind kind, const TCellPos& pos, POINTL corner) {
    if (pos == hoverCell) return;
    if (hoverKind == akGrid && hoverCell != TCellPos(-1, -1)) ShowHover(hwnd, 0);
    hoverCell = pos;
    hoverOrigin = corner;
    hoverKind = kind;
    if (kind == akGrid) ShowHover(hwnd, 1);
}

void TCellsWnd::StartMeasuring(LONG x, LONG y) {
    POINTL corner;
    if (HitTest(x, y, measureStart, corner) == akGrid) measuring = true;
}

bool TCellsWnd::StopMeasuring() {
    const bool was = measuring;
    measuring = false;
    return was;
}

std::optional<TCellsWnd::TMeasure> TCellsWnd::MeasureAt(TAreaKind kind, const TCellPos& pos) const {
    if (pos == hoverCell) return std::nullopt;
    TMeasure measure{measureStart, std::nullopt};
    if (kind == akGrid)
        measure.size = SIZEL{std::abs(measureStart.col - pos.col) + 1, std::abs(measureStart.row - pos.row) + 1};
    return measure;
}
