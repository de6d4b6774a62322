// TCellsWnd: construction, cell size, scroll bars, scroll messages, hit test, edit mode.
#include "view/cells_window.h"

#include "core/cell_rules.h"

#include <algorithm>
#include <string>

#include "view/menu_items.h"
#include "view/numbers_font.h"
#include "view/view_host.h"

namespace {

constexpr USHORT kEditModeItem = 130;

// One "9" per decimal digit of n; "9" for n = 0.
std::string SampleDigits(LONG n) {
    std::string sample = "9";
    for (n /= 10; n > 0; n /= 10) sample += '9';
    return sample;
}

}  // namespace

TCellsWnd::TCellsWnd() : puzzle(new TCrossword) {}

TCellsWnd::~TCellsWnd() {
    DestroySurface();
    delete puzzle;
}

void TCellsWnd::WindowCreated(HWND hwndClient) {
    const HWND frame = WinQueryWindow(hwndClient, QW_PARENT);
    hwndVScroll = WinWindowFromID(frame, FID_VERTSCROLL);
    hwndHScroll = WinWindowFromID(frame, FID_HORZSCROLL);
}

void TCellsWnd::ComputeCellSize(HWND hwnd) {
    if (!HasPuzzle()) return;
    // A window presentation space, not a paint one: this runs outside WM_PAINT and must not
    // validate what is waiting to be painted.
    const HPS hps = WinGetPS(hwnd);
    SelectNumbersFont(hps);
    const LONG gridRows = puzzle->rows - puzzle->fixedRows;
    const LONG gridCols = puzzle->cols - puzzle->fixedCols;
    const std::string sample = puzzle->cwType != 0 ? "WW" : SampleDigits(std::max(gridRows, gridCols));
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, static_cast<LONG>(sample.size()), sample.c_str(), TXTBOX_COUNT, box);
    const LONG width = box[TXTBOX_TOPRIGHT].x - box[TXTBOX_TOPLEFT].x;
    const LONG height = box[TXTBOX_TOPLEFT].y - box[TXTBOX_BOTTOMLEFT].y;
    cellPixels = std::max(width, height) + 4;
    ReleaseNumbersFont(hps);
    WinReleasePS(hps);
}

void TCellsWnd::UpdateScrollBar(HWND, ULONG bar, LONG pos) {
    if (!HasPuzzle() || cellPixels <= 0) {
        WinEnableWindow(hwndVScroll, FALSE);
        WinEnableWindow(hwndHScroll, FALSE);
        return;
    }
    const LONG C = cellPixels, M = signWidth;
    const LONG FR = puzzle->fixedRows, FC = puzzle->fixedCols;
    const LONG availW = clientRect.xRight - FC * C - M;
    const LONG availH = clientRect.yTop - FR * C - M - 1;
    const LONG gridW = (puzzle->cols - FC) * C;
    const LONG gridH = (puzzle->rows - FR) * C;
    bool hEnabled = WinIsWindowEnabled(hwndHScroll) != FALSE;
    bool vEnabled = WinIsWindowEnabled(hwndVScroll) != FALSE;

    if (!hEnabled && bar == kHorzBar && availW < gridW) {
        firstVisible.col = static_cast<std::int16_t>(FC);
        WinEnableWindow(hwndHScroll, TRUE);
        hEnabled = true;
        pos = 0;
    }
    if (!vEnabled && bar == kVertBar && gridH > availH) {
        firstVisible.row = static_cast<std::int16_t>(FR);
        WinEnableWindow(hwndVScroll, TRUE);
        vEnabled = true;
        pos = 0;
    }
    // A bar keeps its position through a size change; a window that grew may have shrunk the
    // range below it, so the position is held inside the new range.
    const auto apply = [pos](HWND hwndBar, LONG avail, LONG total, LONG C) {
        const LONG last = std::max<LONG>(0, total / C - avail / C);
        LONG p = pos == -1 ? static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(hwndBar, SBM_QUERYPOS, MPVOID, MPVOID))) : pos;
        p = std::clamp<LONG>(p, 0, last);
        WinSendMsg(hwndBar, SBM_SETSCROLLBAR, MPFROMSHORT(p), MPFROM2SHORT(0, last));
        // The pair travels as 16-bit values: a longer grid keeps its proportion, not its pixels.
        LONG visible = std::max<LONG>(avail, 0);
        for (; total > 32767; total /= 2) visible /= 2;
        WinSendMsg(hwndBar, SBM_SETTHUMBSIZE, MPFROM2SHORT(visible, total), MPVOID);
        return p;
    };
    if (hEnabled && bar == kHorzBar) {
        scrollCol = apply(hwndHScroll, availW, gridW, C);
        firstVisible.col = static_cast<std::int16_t>(FC + scrollCol);
    }
    if (vEnabled && bar == kVertBar) {
        scrollRow = apply(hwndVScroll, availH, gridH, C);
        firstVisible.row = static_cast<std::int16_t>(FR + scrollRow);
    }
    if (bar == kHorzBar && availW >= gridW) {
        firstVisible.col = static_cast<std::int16_t>(FC);
        scrollCol = 0;
        WinEnableWindow(hwndHScroll, FALSE);
    }
    if (bar == kVertBar && gridH <= availH) {
        scrollRow = 0;
        firstVisible.row = static_cast<std::int16_t>(FR);
        WinEnableWindow(hwndVScroll, FALSE);
    }
}

void TCellsWnd::SizeChanged(HWND hwnd, LONG cx, LONG cy) {
    clientRect = RECTL{0, 0, cx, cy};
    UpdateScrollBar(hwnd, kHorzBar, -1);
    UpdateScrollBar(hwnd, kVertBar, -1);
}

MRESULT TCellsWnd::ScrollMessage(HWND hwnd, ULONG bar, MPARAM mp2) {
    if (!HasPuzzle() || cellPixels <= 0) return 0;
    const LONG C = cellPixels;
    const LONG W = clientRect.xRight, H = clientRect.yTop;
    const bool horizontal = bar == kHorzBar;
    const HWND hwndBar = horizontal ? hwndHScroll : hwndVScroll;
    const LONG last = static_cast<SHORT>(SHORT2FROMMR(WinSendMsg(hwndBar, SBM_QUERYRANGE, MPVOID, MPVOID)));
    const LONG page = horizontal ? (W - puzzle->fixedCols * C) / C : (H - puzzle->fixedRows * C) / C;
    LONG& position = horizontal ? scrollCol : scrollRow;
    LONG p = position;
    switch (SHORT2FROMMP(mp2)) {
    case SB_LINEUP: p -= 1; break;
    case SB_LINEDOWN: p += 1; break;
    case SB_PAGEUP: p -= page; break;
    case SB_PAGEDOWN: p += page; break;
    case SB_SLIDERTRACK:
    case SB_SLIDERPOSITION: p = SHORT1FROMMP(mp2); break;
    default: break;
    }
    p = std::min(p, last) < 0 ? 0 : std::min(p, last);
    position = p;
    if (p == SHORT1FROMMR(WinSendMsg(hwndBar, SBM_QUERYPOS, MPVOID, MPVOID))) return 0;
    UpdateScrollBar(hwnd, bar, p);
    const RECTL scrolled = horizontal ? RECTL{puzzle->fixedCols * C, 0, W, H} : RECTL{0, 0, W, H - puzzle->fixedRows * C};
    WinInvalidateRect(hwnd, &scrolled, FALSE);
    return 0;
}

TAreaKind TCellsWnd::HitTest(LONG x, LONG y, TCellPos& pos, POINTL& corner) const {
    const LONG C = cellPixels, M = signWidth;
    const LONG FR = puzzle->fixedRows, FC = puzzle->fixedCols;
    const LONG H = clientRect.yTop;
    const LONG xg = M + FC * C, top = H - 1, yg = top - FR * C - M;
    const LONG wVis = (puzzle->cols - FC - scrollCol) * C;
    const LONG hVis = (puzzle->rows - FR - scrollRow) * C;
    if (!HasPuzzle() || C <= 0 || x >= xg + wVis || y <= yg - hVis || x < M || y > top - M) {
        pos = TCellPos(-1, -1);
        corner = POINTL{-1, -1};
        return akNone;
    }
    const LONG t = H - y - M;
    corner.x = x - (x - M) % C;
    corner.y = top - M - C * (t / C + (t % C != 0 ? 1 : 0));
    const auto at = [&pos](LONG row, LONG col) {
        pos = TCellPos(static_cast<std::int16_t>(row), static_cast<std::int16_t>(col));
    };
    if (x < xg && y > yg) {
        at((top - M - y) / C, (x - M) / C);
        return akCorner;
    }
    if (x >= xg && y > yg) {
        at((top - M - y) / C, (x - xg) / C + FC + scrollCol);
        return akColumnClues;
    }
    if (x < xg) {
        at((yg - y) / C + FR + scrollRow, (x - M) / C);
        return akRowClues;
    }
    at((yg - y) / C + FR + scrollRow, (x - xg) / C + FC + scrollCol);
    return akGrid;
}

POINTL TCellsWnd::CellToWindow(const TCellPos& pos) const {
    const LONG C = cellPixels, M = signWidth;
    if (!HasPuzzle() || C <= 0) return POINTL{-1, -1};
    const LONG FR = puzzle->fixedRows, FC = puzzle->fixedCols;
    const LONG W = clientRect.xRight, H = clientRect.yTop;
    const TAreaKind kind = puzzle->AreaOf(pos);
    const LONG lastRow = firstVisible.row + (H - FR * C) / C + ((H - FR * C) % C != 0 ? 1 : 0);
    const LONG lastCol = firstVisible.col + (W - FC * C) / C + ((W - FC * C) % C != 0 ? 1 : 0);
    const bool colOut = pos.col < firstVisible.col || pos.col > lastCol;
    const bool rowOut = pos.row < firstVisible.row || pos.row > lastRow;
    if ((kind == akColumnClues && colOut) || (kind == akRowClues && rowOut) ||
        (kind == akGrid && (colOut || rowOut)))
        return POINTL{-1, -1};
    const LONG hs = kind == akRowClues ? 0 : scrollCol;
    const LONG vs = kind == akColumnClues ? 0 : scrollRow;
    return POINTL{(pos.col - hs) * C + M, H - 1 - M - C * (pos.row - vs + 1)};
}

void TCellsWnd::SetEditMode(int on) {
    switch (DecideEditSwitch(*puzzle)) {
    case esIgnored: return;
    case esRefused: viewHost.ShowError(32); return;
    case esSwitched: break;
    }
    CheckMenuItem(viewHost.hwndMenu, kEditModeItem, on != 0);
    editMode = on;
}

bool TCellsWnd::UsesAutoColour() const {
    return IsToggleMode(*puzzle, *viewHost.settings.defAction != 0);
}
