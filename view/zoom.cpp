// Zoom: the numbers font's size in the settings steps up or down, the cell size follows it, and
// the scroll positions keep the picture's point under the pointer (or the window's centre).
#include <algorithm>
#include <cmath>

#include "view/cells_window.h"
#include "view/numbers_font.h"
#include "view/view_host.h"

LONG TCellsWnd::FontPixels(HWND hwnd) const {
    const HPS hps = WinGetPS(hwnd);
    SelectNumbersFont(hps);
    FONTMETRICS metrics{};
    GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
    ReleaseNumbersFont(hps);
    WinReleasePS(hps);
    return metrics.lEmHeight;
}

void TCellsWnd::SetFontPixels(HWND hwnd, LONG pixels) {
    FATTRS& fattrs = *viewHost.settings.fattrs;
    // An outline font's width follows its height, so its proportions stay.
    if (pixels > 0 && fattrs.lAveCharWidth > 0 && fattrs.lMaxBaselineExt > 0)
        fattrs.lAveCharWidth = std::max<LONG>(1, fattrs.lAveCharWidth * pixels / fattrs.lMaxBaselineExt);
    else
        fattrs.lAveCharWidth = 0;
    fattrs.lMaxBaselineExt = pixels;
    ComputeCellSize(hwnd);
}

void TCellsWnd::Zoom(HWND hwnd, TZoom zoom, LONG x, LONG y) {
    const LONG pixels = ZoomedPixels(FontPixels(hwnd), zoom);
    if (pixels == FontPixels(hwnd)) return;
    const LONG oldC = cellPixels, oldBandCols = ShownBandCols(), oldBandRows = ShownBandRows();
    SetFontPixels(hwnd, pixels);
    if (!HasPuzzle() || oldC <= 0 || cellPixels <= 0) return;
    // The grid point under (x, y), in cells from the grid's first row and column; over the
    // clue bands the first visible grid line counts.
    const LONG M = SignWidth(), H = clientRect.yTop;
    const auto gridPoint = [&](LONG C, LONG scroll, LONG fixed, LONG from) {
        return scroll + std::max<double>(0, from - M - fixed * C) / C;
    };
    const double col = gridPoint(oldC, scrollCol, oldBandCols, x);
    const double row = gridPoint(oldC, scrollRow, oldBandRows, H - 1 - y);
    const LONG C = cellPixels;
    const LONG newCol = std::lround(col - std::max<double>(0, x - M - ShownBandCols() * C) / C);
    const LONG newRow = std::lround(row - std::max<double>(0, H - 1 - y - M - ShownBandRows() * C) / C);
    ZoomShown(hwnd, std::max<LONG>(0, newCol), std::max<LONG>(0, newRow));
}

void TCellsWnd::ZoomToActualSize(HWND hwnd) {
    SetFontPixels(hwnd, 0);
    ZoomShown(hwnd, scrollCol, scrollRow);
}

void TCellsWnd::ZoomToFit(HWND hwnd) {
    const auto sizes = ZoomSizes();
    for (auto size = sizes.rbegin(); size != sizes.rend(); ++size) {
        SetFontPixels(hwnd, *size);
        const SIZEL whole = PictureSize(), room = RoomWithoutScrollBars();
        if (!HasPuzzle() || (whole.cx <= room.cx && whole.cy <= room.cy)) break;
    }
    ZoomShown(hwnd, 0, 0);
}

void TCellsWnd::ZoomOutForGrid(HWND hwnd) {
    const auto bandsTooDeep = [this] {
        const LONG M = SignWidth();
        return BandTooDeep(Puzzle().fixedCols * cellPixels + M, clientRect.xRight) ||
               BandTooDeep(Puzzle().fixedRows * cellPixels + M, clientRect.yTop);
    };
    if (!HasPuzzle() || cellPixels <= 0 || !bandsTooDeep()) return;
    for (LONG pixels = FontPixels(hwnd); bandsTooDeep();) {
        const LONG smaller = ZoomedPixels(pixels, TZoom::out);
        if (smaller >= pixels) break;  // the smallest step
        SetFontPixels(hwnd, pixels = smaller);
    }
    ZoomShown(hwnd, 0, 0);
}

void TCellsWnd::ZoomShown(HWND hwnd, LONG col, LONG row) {
    // A bar that comes on starts at 0; the second call moves it to the position wanted.
    for (const LONG pos : {LONG{0}, col}) UpdateScrollBar(hwnd, kHorzBar, pos);
    for (const LONG pos : {LONG{0}, row}) UpdateScrollBar(hwnd, kVertBar, pos);
    WinInvalidateRect(hwnd, nullptr, FALSE);
}
