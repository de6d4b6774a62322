// TCellsWnd: the one grid window object - the puzzle, its off-screen picture, the layout,
// scrolling, hit test, painting, line signs, hover and measuring, and cell actions.
#pragma once

#include <cstdint>
#include <string>

#include "core/cell_pos.h"
#include "core/cell_rules.h"
#include "core/crossword.h"
#include "core/history.h"
#include "core/line_status.h"
#include "pm/win/pmwin.h"

// Posted to the client when the last line has become solved.
constexpr ULONG WM_PUZZLESOLVED = WM_USER + 100;

// The scroll bars by the number of their scroll messages.
constexpr ULONG kHorzBar = WM_HSCROLL;  // 50
constexpr ULONG kVertBar = WM_VSCROLL;  // 49

class TCellsWnd {
public:
    TCellsWnd();
    ~TCellsWnd();
    TCellsWnd(const TCellsWnd&) = delete;
    TCellsWnd& operator=(const TCellsWnd&) = delete;

    // A puzzle is present when one is loaded.
    bool HasPuzzle() const { return puzzle != nullptr && puzzle->isLoaded != 0; }
    // Every line agrees with its clues now (the solved notice is posted, so it may be stale).
    bool PictureSolved() const { return HasPuzzle() && lineStatuses.AllSolved(); }

    // --- Layout, scrolling, hit test (cells_window.cpp) ---
    // The client's creation: takes the frame's two scroll bars.
    void WindowCreated(HWND hwndClient);
    void ComputeCellSize(HWND hwnd);
    // bar kHorzBar or kVertBar; pos a new position or -1 to keep the bar's own.
    void UpdateScrollBar(HWND hwnd, ULONG bar, LONG pos);
    // The client's size message (new size); the caller lets default processing follow.
    void SizeChanged(HWND hwnd, LONG cx, LONG cy);
    // WM_HSCROLL / WM_VSCROLL: mp2 carries (slider position, command). Answers 0.
    MRESULT ScrollMessage(HWND hwnd, ULONG bar, MPARAM mp2);
    TAreaKind HitTest(LONG x, LONG y, TCellPos& pos, POINTL& corner) const;
    // Window position of the cell's lower-left line corner; (-1, -1) when scrolled out.
    POINTL CellToWindow(const TCellPos& pos) const;
    // Error 32 while the puzzle is modified.
    void SetEditMode(int on);
    bool UsesAutoColour() const;

    // --- The off-screen picture and the window's paint (painting.cpp) ---
    bool CreateSurface();
    void DestroySurface();
    bool RedrawAll(HWND hwnd, bool keepStates);
    void Paint(HWND hwnd);
    void DrawCell(const TCellPos& pos);
    void DrawCellText(LONG x, LONG y, const TCellPos& pos);
    void DrawMark(const TCellPos& pos, bool clearing);
    void CopyCellToWindow(HWND hwnd, const TCellPos& pos, POINTL corner);
    // index: the matrix row (lnRow) or column (lnColumn) of a grid line.
    void DrawLineSign(HWND hwnd, TLine line, std::int16_t index, TLineStatus status, POINTL corner);
    static void SetLineStyle(HPS hps, LONG index, bool highlight);
    // d: the extra pixel of thick lines.
    LONG ThickExtra() const;

    // --- Line statuses and completion (line_signs.cpp) ---
    void CheckCellLines(HWND hwnd, const TCellPos& pos, POINTL corner);

    // --- Hover outline and measuring (hover.cpp) ---
    void ShowHover(HWND hwnd, int on);
    // hwndClient: the window the outline is drawn in.
    void ClearHover(HWND hwndClient);
    // A pointer move onto (kind, pos, corner) while not measuring: moves the outline.
    void HoverMoved(HWND hwnd, TAreaKind kind, const TCellPos& pos, POINTL corner);
    // Button 1 with Shift alone at (x, y).
    void StartMeasuring(LONG x, LONG y);
    // The status text of a pointer move while measuring; false when the text stays as it is.
    bool MeasuringText(TAreaKind kind, const TCellPos& pos, std::string& text) const;

    // --- Cell actions and checkpoints (cell_action.cpp, checkpoints.cpp) ---
    // action: a TCellActionCode (core/cell_rules.h); (x, y) is ignored for caUndo.
    void CellAction(HWND hwnd, LONG x, LONG y, int action);
    // Command 122.
    void SetCheckpoint();
    // Commands 230..239.
    void ReturnToCheckpoint(std::int32_t menuId);
    // The close of a puzzle: empties the undo stack and the checkpoints with their menu items.
    void ClearHistory();
    // Through the colour command (210 + position) to the frame.
    void MakeColourCurrent(std::int16_t colourPos);

    // Fields, in the order the program's description gives them.
    HDC hdcMem = 0;
    HPS hpsMem = 0;
    HBITMAP hbmMem = 0;
    HBITMAP hbmOld = 0;
    SIZEL bitmapSize{0, 0};
    TCrossword* puzzle;
    LONG cellPixels = 0;
    RECTL clientRect{0, 0, 0, 0};
    LONG signWidth = 0;
    std::string puzzleFile;
    HWND hwndVScroll = 0;
    HWND hwndHScroll = 0;
    LONG scrollCol = 0;
    LONG scrollRow = 0;
    TAreaKind hoverKind = akNone;
    TCellPos hoverCell{-1, -1};
    POINTL hoverOrigin{-1, -1};
    TCellPos firstVisible{0, 0};
    int dragging = 0;
    std::int16_t curColour = 0;
    int measuring = 0;
    TCellPos measureStart{0, 0};
    int editMode = 0;
    // The undo stack and the checkpoints.
    THistory history;
    // The status whose sign was last drawn, per grid row and grid column.
    TLineStatuses lineStatuses;

private:
    // The window presentation space's copies of the picture, clipped to what hps allows.
    void CopyPicture(HPS hps) const;
};
