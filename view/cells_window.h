// TCellsWnd: the grid window of a game - layout, scrolling, zoom, hit test, the drawing of the
// part of the picture the window shows, line signs, hover and measuring. It reads the game and
// never changes it: pointer input becomes a move in cells, and a move's outcome becomes pixels.
// Nothing of the puzzle is kept as pixels: the window is drawn from the game whenever it needs
// to be, so memory follows the window and not the puzzle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/cell_pos.h"
#include "core/game_session.h"
#include "core/line_status.h"
#include "core/zoom_steps.h"
#include "pm/win/pmwin.h"

struct TCanvas;

// The scroll bars by the number of their scroll messages.
constexpr ULONG kHorzBar = WM_HSCROLL;  // 50
constexpr ULONG kVertBar = WM_VSCROLL;  // 49

// A grid line by its matrix row (lnRow) or column (lnColumn).
struct TLineRef {
    TLine line = lnRow;
    std::int16_t index = 0;
};

class TCellsWnd {
public:
    explicit TCellsWnd(const TGameSession& game);
    TCellsWnd(const TCellsWnd&) = delete;
    TCellsWnd& operator=(const TCellsWnd&) = delete;

    bool HasPuzzle() const { return game.HasPuzzle(); }

    // --- Layout, scrolling, hit test (cells_window.cpp) ---
    // The client's creation: takes the frame's two scroll bars.
    void WindowCreated(HWND hwndClient);
    void ComputeCellSize(HWND hwnd);
    // A new puzzle or font: the cell size measured again, the scroll bars back at their start,
    // everything drawn anew.
    void LayOutAnew(HWND hwnd);
    // A cell size given rather than measured, for a picture whose size must not depend on fonts.
    void SetCellPixels(LONG pixels) { cellPixels = pixels; }
    // bar kHorzBar or kVertBar; pos a new position or -1 to keep the bar's own.
    void UpdateScrollBar(HWND hwnd, ULONG bar, LONG pos);
    // The client's size message (new size); the caller lets default processing follow.
    void SizeChanged(HWND hwnd, LONG cx, LONG cy);
    // WM_HSCROLL / WM_VSCROLL: mp2 carries (slider position, command). Answers 0.
    MRESULT ScrollMessage(HWND hwnd, ULONG bar, MPARAM mp2);
    // The wheel turned by delta (120 a notch, positive away from the user) with the pointer at
    // (x, y): up or left by whole cells, three a notch. Over a cut clue band, the band's lines.
    void WheelScrolled(HWND hwnd, LONG delta, bool horizontal, POINTL at);
    TAreaKind HitTest(LONG x, LONG y, TCellPos& pos, POINTL& corner) const;
    // Window position of the cell's lower-left line corner; (-1, -1) when scrolled out.
    POINTL CellToWindow(const TCellPos& pos) const;
    // Scrolls as the scroll bars do until the grid cell is whole in the window.
    void ScrollToCell(HWND hwnd, const TCellPos& pos);
    LONG CellPixels() const { return cellPixels; }
    // The sign strips' width: 0 without strips.
    LONG SignWidth() const;
    const RECTL& ClientRect() const { return clientRect; }
    // The client's size with the frame's scroll bars that are there given to it: what the window
    // shows once nothing scrolls, for the bars go then.
    SIZEL RoomWithoutScrollBars() const;
    LONG ScrollCol() const { return scrollCol; }
    LONG ScrollRow() const { return scrollRow; }

    // --- The clue bands as the window shows them (clue_bands.cpp) ---
    // A band that would take more than three quarters of the window shows the lines of it
    // nearest the grid that fit there; the wheel over it brings in the others.
    LONG ShownBandRows() const;  // column-clue rows
    LONG ShownBandCols() const;  // row-clue columns
    LONG FirstBandRow() const;   // the top one of the rows shown
    LONG FirstBandCol() const;   // the leftmost of the columns shown
    // Whether a band of depth pixels, its sign strip included, takes more than three quarters of
    // a window side of side pixels.
    static bool BandTooDeep(LONG depth, LONG side);

    // --- Zoom (zoom.cpp): the numbers font's size in the settings, and the cell size with it ---
    // One step in or out, keeping the picture's point under (x, y) of the window where it is.
    void Zoom(HWND hwnd, TZoom zoom, LONG x, LONG y);
    // The font at its own size.
    void ZoomToActualSize(HWND hwnd);
    // The largest step at which the whole puzzle fits the window (the smallest when none does).
    void ZoomToFit(HWND hwnd);
    // Steps out while the clue bands, which never scroll, would take more than three quarters of
    // the window either way, so that a puzzle with deep bands shows some of its grid.
    void ZoomOutForGrid(HWND hwnd);

    // --- The window's paint (painting.cpp) ---
    // The layout changed (a new puzzle, font or zoom): the check's circles go, and everything
    // is drawn anew.
    void RedrawAll(HWND hwnd);
    void Paint(HWND hwnd);
    // The size of the whole picture, sign strips and border lines included: also the client
    // size that shows the whole puzzle.
    SIZEL PictureSize() const;
    // The picture of the whole puzzle, its lower-left pixel at (0, 0) of hps: what the window's
    // parts show, in one piece.
    void DrawWholePicture(HPS hps) const;
    // What a move changed, drawn where it is in view.
    void ShowMove(HWND hwnd, const TMoveOutcome& outcome);
    // The check's circles over these grid cells (a new list replaces the old), or none.
    void ShowCircles(HWND hwnd, const std::vector<TCellPos>& cells);
    void ClearCircles(HWND hwnd);

    // --- Pointer input (cells_window.cpp, hover.cpp) ---
    // The move a button or drag step at (x, y) makes.
    TMove MoveAt(LONG x, LONG y, TMoveInput input) const;
    // A drag paints with the input of the button that started it.
    void StartDrag(TMoveInput input) {
        dragging = true;
        dragInput = input;
    }
    void EndDrag() { dragging = false; }
    bool Dragging() const { return dragging; }
    TMoveInput DragInput() const { return dragInput; }
    void ShowHover(HWND hwnd, int on);
    // hwndClient: the window the outline is drawn in.
    void ClearHover(HWND hwndClient);
    // A pointer move onto (kind, pos, corner) while not measuring: moves the outline.
    void HoverMoved(HWND hwnd, TAreaKind kind, const TCellPos& pos, POINTL corner);
    const TCellPos& HoverCell() const { return hoverCell; }
    TAreaKind HoverKind() const { return hoverKind; }
    // Button 1 with Shift alone at (x, y).
    void StartMeasuring(LONG x, LONG y);
    // Ends measuring; true when it was under way.
    bool StopMeasuring();
    bool Measuring() const { return measuring; }
    // What a pointer move while measuring shows: the start, and over the grid the rectangle's
    // rows and columns; nothing when the text stays as it is.
    struct TMeasure {
        TCellPos start;
        std::optional<SIZEL> size;
    };
    std::optional<TMeasure> MeasureAt(TAreaKind kind, const TCellPos& pos) const;

    // --- Marks in the window only: the keyboard's cell cursor, a line outlined (window_marks.cpp) ---
    // (-1, -1) until a puzzle opens.
    const TCellPos& Cursor() const { return cursor; }
    // Puts the cursor on a grid cell, scrolls it into view and draws it; (-1, -1) hides it.
    void SetCursor(HWND hwnd, const TCellPos& pos);
    // The grid rows the window shows, the step of Page Up and Page Down.
    LONG PageRows() const;
    // A grid row or column outlined in red (the hint's line), or none.
    void ShowLineOutline(HWND hwnd, std::optional<TLineRef> line);

private:
    const TCrossword& Puzzle() const { return game.Puzzle(); }
    // The marks over whatever the window shows inside clip: the outline, then the cursor's two
    // rings, black and white so that one shows on every colour.
    void DrawWindowMarks(HPS hps, const RECTL& clip) const;
    void DrawLineOutline(HPS hps) const;
    void DrawCursor(HPS hps) const;
    // The cursor cell's interior in the window.
    std::optional<RECTL> CursorRect() const;

    // The wheel's cells over a cut band at (x, y): true when they moved that band.
    bool WheelMovedBand(HWND hwnd, LONG cells, bool horizontal, POINTL at);

    // --- Drawing the picture (picture_drawing.cpp) ---
    // The picture's pixels of the half-open rectangle area, at area + offset of hps.
    void DrawPicturePart(HPS hps, const RECTL& area, POINTL offset) const;
    void DrawCells(const TCanvas& canvas, const RECTL& area) const;
    void DrawLines(const TCanvas& canvas, const RECTL& area) const;
    void DrawSigns(const TCanvas& canvas, const RECTL& area) const;
    // What a cell shows over its colour: its number or letters and its circle. (x, y) is the
    // cell's lower-left line corner in the picture.
    void DrawCellContent(const TCanvas& canvas, const TCellPos& pos, LONG x, LONG y) const;
    void DrawCellText(const TCanvas& canvas, const TCellPos& pos, LONG x, LONG y) const;
    void DrawMark(const TCanvas& canvas, const TCellPos& pos, LONG x, LONG y) const;
    // The sign of grid row or column index (a matrix row or column) in its strip.
    void DrawLineSign(const TCanvas& canvas, TLine line, LONG index, TLineStatus status) const;
    bool IsCircled(const TCellPos& pos) const;
    static void DrawSignShape(const TCanvas& canvas, TLineStatus status, const RECTL& box);
    static constexpr LONG kShapeSide = 5;
    // A clue whose run the player's cells have placed, drawn faded (clue_fading.cpp).
    bool IsPlacedClue(const TCellPos& pos) const;
    // The placed clues of lines that changed are found again when they are next drawn.
    void ForgetPlacedClues(const TCellPos& changed);
    // Row before column: the order the circled cells are kept in.
    static std::int32_t CircleKey(const TCellPos& pos) { return pos.row * 65536 + pos.col; }
    static void SetLineStyle(HPS hps, LONG index, bool highlight);
    // d: the extra pixel of thick lines.
    LONG ThickExtra() const;

    // --- The window's parts (painting.cpp) ---
    // Whatever the window shows inside the half-open rectangle rect, drawn into hps.
    void PaintWindowPart(HPS hps, const RECTL& rect) const;
    void PaintWindowRect(HWND hwnd, const RECTL& rect) const;

    // --- Zoom (zoom.cpp) ---
    // The numbers font at pixels (0: its own size), the cell size measured again.
    void SetFontPixels(HWND hwnd, LONG pixels);
    LONG FontPixels(HWND hwnd) const;
    // The scroll positions that put the picture back after a zoom, and the window redrawn.
    void ZoomShown(HWND hwnd, LONG col, LONG row);

    const TGameSession& game;
    LONG cellPixels = 0;
    RECTL clientRect{0, 0, 0, 0};
    HWND hwndVScroll = 0;
    HWND hwndHScroll = 0;
    LONG scrollCol = 0;
    LONG scrollRow = 0;
    TAreaKind hoverKind = akNone;
    TCellPos hoverCell{-1, -1};
    POINTL hoverOrigin{-1, -1};
    TCellPos firstVisible{0, 0};
    bool dragging = false;
    TMoveInput dragInput = TMoveInput::primary;
    TCellPos cursor{-1, -1};
    // The placed clue cells per grid row and grid column, found when first drawn.
    mutable std::vector<std::optional<std::vector<TCellPos>>> placedInRow, placedInColumn;
    std::optional<TLineRef> outlined;
    bool measuring = false;
    TCellPos measureStart{0, 0};
    // What the wheel turned short of a whole cell, each way.
    LONG wheelRest[2] = {0, 0};
    // Lines of a cut band brought in from its outer side: 0 shows the lines nearest the grid.
    LONG bandRowsOut = 0;
    LONG bandColsOut = 0;
    // The grid cells the last check circled, by CircleKey in ascending order.
    std::vector<std::int32_t> circled;
};
