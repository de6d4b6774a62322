// The view's test fixture: settings of the test's own bound to the view, errors recorded, a
// game session and a cells window on it, on a real frame with scroll bars whose client routes
// its messages as the program does: the view turns the pointer into moves, the session makes
// them, the view shows their outcome.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/game_session.h"
#include "core/program_ids.h"
#include "pm/gpi/pmgpitest.h"
#include "tests/support/memory_picture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fixture.h"
#include "tests/view/puzzle_builder.h"
#include "view/cells_window.h"
#include "view/view_host.h"

struct TestSettings {
    FATTRS fattrs{0, 0, 0, "System VIO", 0, 0, 0, 0, 0, 0};
    std::int32_t thickLine = 0, defAction = 1, signSize = 0;
    std::int32_t previewX = 0, previewY = 0, previewCx = 200, previewCy = 200, previewCellSize = 3;
    std::string previewFont = "9.WarpSans";
};

// What the error report and the status line saw.
struct ViewRecord {
    std::vector<ULONG> errors;  // language string ids
    std::string status;         // the last measuring text
};

inline ViewRecord& Record() {
    static ViewRecord record;
    return record;
}

// The game and the view the client routes to.
struct ClientParts {
    TGameSession* game = nullptr;
    TCellsWnd* cells = nullptr;
};

inline ClientParts& Client() {
    static ClientParts parts;
    return parts;
}

inline void ShowUndo(HWND hwnd) {
    if (Client().game->CanUndo()) Client().cells->ShowMove(hwnd, Client().game->Undo());
}

// The program's client, as far as the view is concerned.
inline MRESULT ViewClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    TGameSession& game = *Client().game;
    TCellsWnd& cells = *Client().cells;
    switch (msg) {
    case WM_CREATE: cells.WindowCreated(hwnd); break;
    case WM_SIZE: cells.SizeChanged(hwnd, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)); break;
    case WM_PAINT: cells.Paint(hwnd); return 0;
    case WM_HSCROLL:
    case WM_VSCROLL: return cells.ScrollMessage(hwnd, msg, mp2);
    case WM_COMMAND: {
        const USHORT id = SHORT1FROMMP(mp1);
        if (id >= CMD_COLOUR_FIRST && id <= CMD_COLOUR_LAST) game.SelectColour(id - CMD_COLOUR_FIRST);
        if (id == CMD_UNDO) ShowUndo(hwnd);
        if (id == CMD_SET_CHECKPOINT) game.SetCheckpoint(std::time(nullptr));
        if (id >= CMD_CHECKPOINT_FIRST && id <= CMD_CHECKPOINT_LAST)
            for (std::int32_t undos = game.UndosToReturn(id); undos > 0; --undos) ShowUndo(hwnd);
        return 0;
    }
    // The mouse as the program routes it: measuring with Shift alone, moves and drags, then
    // the hover outline.
    case WM_BUTTON1DOWN:
    case WM_BUTTON2DOWN: {
        const LONG x = static_cast<SHORT>(SHORT1FROMMP(mp1)), y = static_cast<SHORT>(SHORT2FROMMP(mp1));
        if (msg == WM_BUTTON1DOWN && SHORT2FROMMP(mp2) == KC_SHIFT) {
            cells.StartMeasuring(x, y);
        } else {
            const TMoveInput input = msg == WM_BUTTON1DOWN ? TMoveInput::primary : TMoveInput::secondary;
            cells.ShowMove(hwnd, game.Apply(cells.MoveAt(x, y, input)));
            cells.StartDrag(input);
        }
        break;
    }
    case WM_BUTTON1UP:
    case WM_BUTTON2UP:
        cells.EndDrag();
        if (cells.StopMeasuring()) Record().status.clear();
        break;
    case WM_MOUSEMOVE: {
        const LONG x = static_cast<SHORT>(SHORT1FROMMP(mp1)), y = static_cast<SHORT>(SHORT2FROMMP(mp1));
        TCellPos pos;
        POINTL corner;
        const TAreaKind kind = cells.HitTest(x, y, pos, corner);
        if (cells.Measuring()) {
            if (const auto measure = cells.MeasureAt(kind, pos)) {
                Record().status = "Start pos=(" + std::to_string(measure->start.row) + ", " +
                                  std::to_string(measure->start.col) + ")";
                if (measure->size)
                    Record().status += ", size=(" + std::to_string(measure->size->cy) + ", " +
                                       std::to_string(measure->size->cx) + ")";
            }
            break;
        }
        if (pos == cells.HoverCell()) break;
        if (cells.Dragging()) cells.ShowMove(hwnd, game.Apply(cells.MoveAt(x, y, cells.DragInput())));
        cells.HoverMoved(hwnd, kind, pos, corner);
        break;
    }
    default: break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class ViewTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Record() = ViewRecord{};
        viewHost = TViewHost();
        viewHost.hab = hab;
        viewHost.settings = TViewSettings{&settings.fattrs,   &settings.thickLine,
                                          &settings.signSize, &settings.previewX,  &settings.previewY,
                                          &settings.previewCx, &settings.previewCy, &settings.previewCellSize,
                                          &settings.previewFont};
        viewHost.showError = [](HMODULE, ULONG id) { Record().errors.push_back(id); };
        viewHost.showErrorCode = [](HMODULE, ULONG id, ULONG) { Record().errors.push_back(id); };
        Client() = ClientParts{&game, &cells};
    }
    void TearDown() override {
        WindowTest::TearDown();
        Client() = ClientParts{};
        viewHost = TViewHost();
    }

    // A frame with both scroll bars whose client is cx x cy pixels.
    void OpenWindow(LONG cx, LONG cy) {
        WinRegisterClass(hab, "ViewClient", ViewClientProc, CS_SIZEREDRAW, 0);
        ULONG flags = FCF_VERTSCROLL | FCF_HORZSCROLL;
        frame = Keep(WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "ViewClient", "View", 0, 0, 49, &client));
        ASSERT_NE(frame, 0u);
        ResizeClient(cx, cy);
    }
    // The frame sized so that the client is cx x cy with the scroll bars it needs there; a
    // puzzle shown later keeps that size. A size at which a bar would come or go is no size
    // the client can have.
    void ResizeClient(LONG cx, LONG cy) {
        clientSize = SIZEL{cx, cy};
        SWP swp{};
        WinQueryWindowPos(frame, &swp);
        RECTL rect{};
        WinQueryWindowRect(client, &rect);
        LONG frameCx = swp.cx + cx - rect.xRight, frameCy = swp.cy + cy - rect.yTop;
        for (int attempt = 0; attempt < 3; ++attempt) {
            WinSetWindowPos(frame, HWND_TOP, 0, 0, frameCx, frameCy, SWP_SIZE | SWP_MOVE | SWP_SHOW);
            pmtest::Pump();
            WinQueryWindowRect(client, &rect);
            if (rect.xRight == cx && rect.yTop == cy) return;
            frameCx += cx - rect.xRight;
            frameCy += cy - rect.yTop;
        }
        ADD_FAILURE() << "the client cannot be " << cx << " x " << cy << ": a scroll bar comes or goes";
    }

    // The game's model while a test builds the puzzle.
    TCrossword& Model() { return game.ModelToBuild(); }
    const TCrossword& Puzzle() const { return game.Puzzle(); }
    // The options as the program takes them from the settings.
    TGameOptions Options() const { return TGameOptions{settings.defAction != 0, settings.signSize > 0}; }
    // Play starts on the built puzzle, unmodified as a loaded one is.
    void StartGame(bool edit = false) {
        Model().isModified = 0;
        game.SetOptions(Options());
        game.StartBuilt(edit);
    }
    // The calling order after a puzzle is opened; the game is started already.
    void ShowPuzzle() {
        cells.ComputeCellSize(client);
        ShowAtCellSize(cells.CellPixels());
    }
    // The same at a cell size of the test's own, which no font decides.
    void ShowAtCellSize(LONG cellPixels) {
        cells.SetCellPixels(cellPixels);
        cells.RedrawAll(client);
        cells.UpdateScrollBar(client, kHorzBar, 0);
        cells.UpdateScrollBar(client, kVertBar, 0);
        WinInvalidateRect(client, nullptr, TRUE);
        pmtest::Pump();
        ResizeClient(clientSize.cx, clientSize.cy);
    }

    // Pressing and releasing a button inside a cell.
    void Click(const TCellPos& pos, ULONG down = WM_BUTTON1DOWN, USHORT kc = KC_NONE) {
        const POINTL corner = cells.CellToWindow(pos);
        ASSERT_NE(corner.x, -1);
        pmtest::Mouse(client, down, corner.x + 2, corner.y + 2, kc);
        pmtest::Mouse(client, down == WM_BUTTON1DOWN ? WM_BUTTON1UP : WM_BUTTON2UP, corner.x + 2, corner.y + 2, kc);
        pmtest::Pump();
    }
    // Paints a cell by a click with the colour at position colourPos of the table current.
    void Paint(const TCellPos& pos, std::int16_t colourPos) {
        Command(static_cast<USHORT>(CMD_COLOUR_FIRST + colourPos));
        Click(pos);
    }
    void Command(USHORT id) {
        WinSendMsg(frame, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
        pmtest::Pump();
    }
    // Every pixel of the client, bottom row first.
    std::vector<ULONG> Capture() const {
        RECTL rect;
        WinQueryWindowRect(client, &rect);
        std::vector<ULONG> pels;
        for (LONG y = 0; y < rect.yTop; ++y)
            for (LONG x = 0; x < rect.xRight; ++x) pels.push_back(WindowPel(x, y));
        return pels;
    }

    // The first column and row the window shows of the grid, as the clue bands show them.
    LONG FirstVisibleCol() const {
        LONG c = Puzzle().fixedCols;
        while (c < Puzzle().cols && cells.CellToWindow(TCellPos(0, static_cast<std::int16_t>(c))).x == -1) ++c;
        return c;
    }
    LONG FirstVisibleRow() const {
        LONG r = Puzzle().fixedRows;
        while (r < Puzzle().rows && cells.CellToWindow(TCellPos(static_cast<std::int16_t>(r), 0)).x == -1) ++r;
        return r;
    }
    // The interior pixel of a cell that the window shows.
    ULONG ShownInterior(const TCellPos& pos) const {
        const POINTL corner = cells.CellToWindow(pos);
        return WindowPel(corner.x + 1, corner.y + 1);
    }
    // The same pixel in the picture.
    ULONG PictureInterior(const TCellPos& pos) const {
        return PicturePel(cells.SignWidth() + pos.col * cells.CellPixels() + 1,
                          (Puzzle().rows - 1 - pos.row) * cells.CellPixels() + 1);
    }

    // Loads a private copy of a file of the test data and starts the game on it: the loader
    // locks what it reads against other writers, and the tests run side by side.
    bool LoadData(const std::string& name) {
        const std::string copy = dataCopies.Write(name, TempDir::Read(std::string(VIEW_TEST_DATA "/") + name));
        game.SetOptions(Options());
        return game.Load(copy, lfGrid);
    }

    ULONG WindowPel(LONG x, LONG y) const { return pmtest::Pixel(client, x, y); }
    // The picture of the whole puzzle as the view draws it now, in one piece.
    std::unique_ptr<MemoryPicture> WholePicture() const {
        const SIZEL size = cells.PictureSize();
        auto picture = std::make_unique<MemoryPicture>(size.cx, size.cy);
        EXPECT_TRUE(picture->Ready());
        cells.DrawWholePicture(picture->ps());
        return picture;
    }
    ULONG PicturePel(LONG x, LONG y) const { return pmtest::PelOfPS(WholePicture()->ps(), x, y); }

    // The whole picture's pixel that the window should show at (x, y), or the window
    // background: the column clues move sideways only, the row clues up and down only. A cut
    // band shows its lines from its first shown, beside its sign strip.
    ULONG ExpectedPel(const MemoryPicture& whole, LONG x, LONG y) const {
        const LONG C = cells.CellPixels(), M = cells.SignWidth();
        const LONG H = cells.ClientRect().yTop, W = cells.ClientRect().xRight;
        const LONG X0 = cells.ShownBandCols() * C + M, Yt = H - cells.ShownBandRows() * C - M;
        const LONG fc = Puzzle().fixedCols + cells.ScrollCol(), fr = Puzzle().fixedRows + cells.ScrollRow();
        const LONG X1 = X0 + std::min(C * (Puzzle().cols - fc), W - X0) + 1;
        const LONG Yb = Yt - std::min((Puzzle().rows - fr) * C, Yt) - 1;
        if ((x < X0 && y >= Yt) || x >= X1 || y < Yb) return Rgb(SYSCLR_WINDOW);
        const LONG bx = x < X0 ? (x < M ? x : x + cells.FirstBandCol() * C) : x - X0 + fc * C + M;
        const LONG by = y >= Yt ? y - H + cells.PictureSize().cy - (y < H - M ? cells.FirstBandRow() * C : 0)
                                : y - Yt + (Puzzle().rows - fr) * C + 1;
        return pmtest::PelOfPS(whole.ps(), bx, by);
    }
    // Every pixel of the client against the whole picture.
    void ExpectWindowShowsThePicture() const {
        const auto whole = WholePicture();
        RECTL rect;
        WinQueryWindowRect(client, &rect);
        int wrong = 0;
        for (LONG y = 0; y < rect.yTop; ++y)
            for (LONG x = 0; x < rect.xRight; ++x)
                if (WindowPel(x, y) != ExpectedPel(*whole, x, y) && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << x << ", " << y;
        EXPECT_EQ(wrong, 0);
    }
    static ULONG Rgb(LONG index) { return pmtest::RgbOfIndex(index); }

    TestSettings settings;
    TempDir dataCopies;
    TGameSession game;
    TCellsWnd cells{game};
    HWND frame = 0;
    HWND client = 0;
    SIZEL clientSize{0, 0};
};
